#pragma once

#include <QColor>
#include <QObject>
#include <cstdint>

class QWidget;

namespace brelin {

enum class Ring : std::uint8_t { Around, Inside };

// Marks the control that has the keyboard focus with a ring around it, a gap of the ground
// between: black on a light ground, white on a dark one, so that it stands out from what is
// around it on every screen's own colours. The style's own focus marks are faint (a thin
// outline a shade apart) or missing (a tick box or option whose caption is a label of its
// own), and its default button wears the focus colour always: the ring alone tells where the
// keyboard is, and the default button keeps its own mark.
class FocusMarks : public QObject {
  public:
    static constexpr int kWidth = 2;  // pixels of the ring
    static constexpr int kGap = 1;    // pixels of ground between the ring and the control
    static constexpr int kInset = 2;  // pixels in from the edge, for a ring inside the control

    FocusMarks();

    // Where the ring goes: around the control, or just inside its edge where the control
    // fills what holds it; and its colour, as the ground it stands on is.
    static Ring ringPlace(const QWidget* widget);
    static QColor ringColour(const QWidget* widget);

  private:
    void moved(QWidget* from, QWidget* to);
};

}  // namespace brelin
