// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Prints what the clipboard of the display holds, as text, or with --html as HTML, for the
// real-window test to read what Ctrl+C copied without another package: clipboard [--html]
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const bool html = argc > 1 && QByteArray(argv[1]) == "--html";
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || (html ? !data->hasHtml() : !data->hasText()))
        return 1;
    QTextStream(stdout) << (html ? data->html() : data->text());
    return 0;
}
