// The fixed texts of the cups screen's panels, word for word.
#pragma once

#include <QString>
#include <QStringList>

namespace golazium::europe {

// comtoto, COUPEDESCHAMPIONS, COMCDC, COMMENTAIRE, infoscoupedefrance, COMLIGUE; empty otherwise.
QString fixedText(const QString &panel);
QStringList fixedTextPanels();

} // namespace golazium::europe
