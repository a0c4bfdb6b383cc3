#include "failure_box.h"
#include "form_main.h"

#include <QApplication>

#ifdef PERMORA_QUIT_AFTER_FIRST_FRAME // the start-up benchmark's build
#include "first_frame.h"
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FormMain window(ShowFailureBox);
    window.show();
#ifdef PERMORA_QUIT_AFTER_FIRST_FRAME
    QuitAfterFirstFrame(window);
#endif
    return QApplication::exec();
}
