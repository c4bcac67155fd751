#include "windows_icon.h"

#include <windows.h>

#include <QImage>
#include <QPixmap>

namespace brelin {

QIcon windowsProgramIcon() {
    QIcon icon;
    const HINSTANCE program = GetModuleHandleW(nullptr);
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 128, 256}) {
        const auto handle =
            static_cast<HICON>(LoadImageW(program, L"IDI_ICON1", IMAGE_ICON, size, size, 0));
        if (!handle) continue;
        const QImage image = QImage::fromHICON(handle);
        DestroyIcon(handle);
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace brelin
