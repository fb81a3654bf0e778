// How a composed message text is laid out in a dialog: one entry per displayed line.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace golazium {

// The texts pad sentences with runs of blanks so that each lands on its own line of the box.
// A run of three or more blanks, or a line break, starts a new line; lines come back trimmed.
// A text that uses line breaks is laid out by its breaks alone: there the runs inside a line
// are part of it (a fixture line "NANTES     2  -  1     LENS" stays whole), and an empty
// line between two breaks is kept. Blank lines at either end are never returned.
QStringList messageLines(const QString &text);

// A message for a box: its text exactly as composed, blank runs included, and the lines it is
// shown on. Most texts are laid out by messageLines; a text whose lines hold runs of their own
// ("1 :   Annulez ...") is built line by line, so that only the runs between lines break.
class MessageText {
public:
    MessageText(const QString &text) : m_text(text), m_lines(messageLines(text)) {}
    // Each line after its run of blanks, in order.
    MessageText(std::initializer_list<std::pair<int, QString>> runsAndLines);

    const QString &text() const { return m_text; }
    const QStringList &lines() const { return m_lines; }

private:
    QString m_text;
    QStringList m_lines;
};

// A title as a screen reader is given it: the blanks that widen the box trimmed away.
QString displayTitle(const QString &title);

} // namespace golazium
