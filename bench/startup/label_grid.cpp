// The start-up of the toolkit's own labels: Permora's window holding 362 plain labels at the
// grid's places, with the texts of a user of the example report set.
#include "first_frame.h"
#include "grid_columns.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(Pixels(kClientWidth), Pixels(kClientHeight));
    auto place = [&](int left, int top, int width, const QString& text) {
        auto* label = new QLabel(text, &window);
        label->setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(kLabelHeight));
    };
    place(60, 60, 915, "User:");
    place(960, 60, 2115, "alice");
    for (const GridColumn& column : kGridColumns) {
        place(column.left, kTitleTop, column.width, column.title);
        for (int row = 0; row < 29; ++row)
            place(column.left, RowTop(row), column.width,
                  row == 0      ? QString()
                  : column.flag ? QString(QChar(0x00A4))
                                : "C:\\ftp\\pub");
    }
    window.show();
    QuitAfterFirstFrame(window);
    return QApplication::exec();
}
