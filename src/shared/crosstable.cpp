/*
 * Lays out the grid as labels in a LayoutBuilder, then works on the controls that carry the same
 * names and indexes. declare places headers, club labels and score cells; reset and accessibleName
 * find those cells again later, so they must be given the same number of clubs and agree on the
 * numbering of cellIndex. columnColour serves both declare and reset, which keeps a cleared grid
 * looking as it was declared.
 */
#include "shared/crosstable.h"
#include "shared/crosstableids.h"

using namespace Qt::StringLiterals;

namespace golazium::crosstable {

namespace id = ids::crosstable;

namespace {
const QString kNarrow = u"DejaVu Sans Condensed"_s;
// 2 * 480 - 30 = 930: headers 1 and 3 share a line and start 960 apart, which leaves 30 between
// them.
constexpr int kHeaderW = 2 * kColumnPitch - 30; // a header spans its neighbours' halves
constexpr int kHeaderH = 195;
} // namespace

Rgb columnColour(int column) {
    return column % 2 ? colour::Orange : colour::Salmon;
}

void declareDate(LayoutBuilder &b) {
    // Left of the first column header, which sits on the lower line.
    auto &date = b.add(id::JOURDATE, 0, ControlKind::Label, {}, 15, 15, kHeaderLeft - 30, 555);
    date.fore = colour::Cyan;
    date.fontPt = 6.5;
    date.bold = false;
    date.fontFamily = u"DejaVu Sans Condensed"_s;
    date.wrap = true;
}

void declareBackground(LayoutBuilder &b, int widthTwips, int heightTwips) {
    b.add(id::FOND, 0, ControlKind::Container, {}, 0, 0, widthTwips, heightTwips).back = colour::Black;
}

void declare(LayoutBuilder &b, int clubs) {
    // With kTop at 600, odd headers lie from 390 to 585 and even ones from 180 to 375.
    for (int x = 1; x <= clubs; ++x) {
        // Odd columns on the lower line, even ones on the upper: long names do not meet.
        const int y = x % 2 ? kTop - 15 - kHeaderH : kTop - 30 - 2 * kHeaderH;
        auto &h = b.add(id::EQUIPE, x, ControlKind::Label, {}, kHeaderLeft + (x - 1) * kColumnPitch, y,
                        kHeaderW, kHeaderH);
        h.back = columnColour(x);
        h.fore = colour::Black;
        h.fontPt = 6.25;
        h.bold = false;
        h.fontFamily = kNarrow;
    }
    for (int r = 1; r <= clubs; ++r) {
        const int y = kTop + (r - 1) * kRowPitch;
        auto &club = b.add(id::club, r, ControlKind::Label, {}, 15, y, kCellLeft - 45, kCellH);
        club.back = colour::Teal;
        club.fore = colour::Black;
        club.fontPt = 6;
        club.fontFamily = kNarrow;
        for (int x = 1; x <= clubs; ++x) {
            auto &cell = b.add(id::SCORE, cellIndex(r, x), ControlKind::Label, {},
                               kCellLeft + (x - 1) * kColumnPitch, y, kCellW, kCellH);
            cell.fontPt = 6.25;
            cell.fontFamily = kNarrow;
            cell.back = r == x ? colour::Grey : columnColour(x);
            cell.fore = r == x ? colour::Orange : colour::Black;
            cell.caption = r == x ? u"X"_s : QString();
        }
    }
}

QString accessibleName(const ControlTable &controls, int clubs, const QString &name, int index) {
    // Undoes cellIndex: 23 gives row 22 / 20 + 1 = 2 and column 22 % 20 + 1 = 3.
    const int row = (index - 1) / kStride + 1, column = (index - 1) % kStride + 1;
    // Index 0 would come out as column 0, which the upper bounds let through, hence the test on
    // index itself. The return comes before any caption is looked up.
    if (name != id::SCORE || row > clubs || column > clubs || index < 1)
        return {};
    return controls(id::club, row).caption + u" - "_s + controls(id::EQUIPE, column).caption + u" : "_s +
           controls(id::SCORE, index).caption;
}

// Captions and both colours are rewritten; the fonts stay as declare set them.
void reset(ControlTable &controls, int clubs, const QString &other) {
    for (int r = 1; r <= clubs; ++r)
        for (int x = 1; x <= clubs; ++x) {
            Control &cell = controls(id::SCORE, cellIndex(r, x));
            cell.caption = r == x ? u"X"_s : other;
            cell.back = r == x ? colour::Grey : columnColour(x);
            cell.fore = r == x ? colour::Orange : colour::Black;
        }
}

} // namespace golazium::crosstable
