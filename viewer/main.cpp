#include "failure_box.h"
#include "form_main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FormMain window(ShowFailureBox);
    window.show();
    return QApplication::exec();
}
