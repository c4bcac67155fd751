// Tells the Windows tests what Windows itself knows of a top-level window, found by its
// exact title:
//   window_probe frame TITLE   "sizing border" or "fixed border", then the client area's
//                              width and height in pixels
//   window_probe texts TITLE   the class and text of each control, one a line, of every
//                              shown window whose title begins with TITLE (an installer
//                              adds each page's name to its title)
// Ends with status 1 when no window has the title.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

BOOL CALLBACK printControl(HWND control, LPARAM) {
    wchar_t kind[256] = L"";
    GetClassNameW(control, kind, 256);
    // Asked by message: GetWindowText gives only the caption Windows keeps for a control of
    // another process, not an edit box's text.
    DWORD_PTR length = 0;
    SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 2000, &copied);
    std::string line = utf8(kind) + '\t' + utf8(text.c_str());
    // One line a control, whatever line breaks its text has.
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    std::printf("%s\n", line.c_str());
    return TRUE;
}

struct Search {
    std::wstring start;
    bool found = false;
};

BOOL CALLBACK printWindowIfTitled(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t title[512] = L"";
    GetWindowTextW(window, title, 512);
    if (IsWindowVisible(window) && std::wstring(title).rfind(search->start, 0) == 0) {
        search->found = true;
        EnumChildWindows(window, printControl, 0);
    }
    return TRUE;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 3) {
        std::fprintf(stderr, "usage: window_probe frame|texts TITLE\n");
        return 2;
    }
    const std::wstring what = argv[1];
    HWND window = FindWindowW(nullptr, argv[2]);
    Search search{argv[2]};
    if (what == L"texts") EnumWindows(printWindowIfTitled, reinterpret_cast<LPARAM>(&search));
    if (!window && !search.found) {
        std::fprintf(stderr, "no window titled %s\n", utf8(argv[2]).c_str());
        return 1;
    }
    if (what == L"frame") {
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        RECT client{};
        GetClientRect(window, &client);
        std::printf("%s\n%ld %ld\n", (style & WS_THICKFRAME) ? "sizing border" : "fixed border",
                    client.right - client.left, client.bottom - client.top);
    } else if (what != L"texts") {
        std::fprintf(stderr, "usage: window_probe frame|texts TITLE\n");
        return 2;
    }
    std::fflush(stdout);
    return 0;
}
