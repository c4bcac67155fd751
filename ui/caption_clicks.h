#pragma once

#include <QObject>

namespace brelin {

// Makes a click on a box's caption act as a click on the box: a caption is a QLabel whose
// buddy is its box, and its mouse events go on to the box, at the box's middle while the
// pointer is over the caption and outside the box elsewhere. The box's own handling then
// decides, as for a click on the box itself: the left button only, pressed and released
// inside, never on a disabled box, with the box drawn pressed in between.
class CaptionClicks : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brelin
