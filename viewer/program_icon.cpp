#include "program_icon.h"

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/permora-%1.png").arg(size), QSize(size, size));
    return icon;
}
