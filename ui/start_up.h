#pragma once

#include <memory>

namespace brelin {

// Stands from just before the application object is made until it stands: on a Unix
// desktop without a session bus or a runtime folder nothing is launched or made for the
// program, and a display that cannot be opened is told in one line with status 1 in
// place of Qt's abort. Qt's other messages of its start go out once it is up.
class QtStart {
  public:
    QtStart();
    ~QtStart();
    QtStart(const QtStart&) = delete;
    QtStart& operator=(const QtStart&) = delete;

    // The application object stands: messages as usual, the environment as it was. False,
    // with one line said, when its display is one the screens cannot be drawn on; the
    // program then ends with status 1.
    [[nodiscard]] bool started();

  private:
    void release();  // messages as usual, the environment as it was
    struct Held;
    std::unique_ptr<Held> held_;
};

}  // namespace brelin
