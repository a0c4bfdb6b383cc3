// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "program_icon.h"

#include "icon_pixels.h"

#include <QImage>
#include <QPixmap>

QIcon ProgramIcon() {
    // Straight from the pixels in the program: no file to read, and no image format to find
    // and decode, which would load and probe Qt's image plugins at every start.
    QIcon icon;
    for (const IconPixels& pixels : IconImages()) {
        const QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.width, pixels.height,
                           pixels.width * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
