/*
 * Splits a composed text into trimmed display lines, at its line breaks or, when it has none, at
 * its runs of blanks. MessageText keeps those lines beside the untouched text.
 */
#include "shell/messagelayout.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace golazium {

QStringList messageLines(const QString &text) {
    // "\r\n" is tried first so that it counts as one break; taken as two, it would add an empty
    // line.
    static const QRegularExpression lineBreak(u"\r\n|\r|\n"_s);
    static const QRegularExpression blankRun(u" {3,}"_s);

    QStringList lines;
    const QStringList segments = text.split(lineBreak);
    if (segments.size() > 1) {
        for (const QString &segment : segments)
            lines.append(segment.trimmed());
        while (!lines.isEmpty() && lines.first().isEmpty())
            lines.removeFirst();
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    for (const QString &piece : text.split(blankRun, Qt::SkipEmptyParts)) {
        const QString line = piece.trimmed();
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

// {{0, "A"}, {5, "B   C"}} gives the text "A     B   C" and two lines, "A" and "B   C".
MessageText::MessageText(std::initializer_list<std::pair<int, QString>> runsAndLines) {
    for (const auto &[run, line] : runsAndLines) {
        m_text += QString(run, u' ') + line;
        m_lines.append(line.trimmed());
    }
}

QString displayTitle(const QString &title) {
    return title.trimmed();
}

} // namespace golazium
