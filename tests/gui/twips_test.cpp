// Layouts are in twips, widgets in pixels: 15 twips to the pixel, rounded to the nearest pixel, so
// that controls laid edge to edge in twips stay edge to edge on screen.
#include "ui/screenview.h"

#include "support/fakeservices.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

inline constexpr ControlId CADRE{u"CADRE"};

// A screen of one label, placed and sized by the same number of twips on every side.
class OneControlScreen : public ScreenModel {
public:
    explicit OneControlScreen(int twips) {
        LayoutEntry e;
        e.name = u"CADRE"_s;
        e.kind = ControlKind::Label;
        e.x = e.y = e.w = e.h = twips;
        m_layout = {e};
        m_controls.declare(m_layout);
        // A hundred pixels more than the control.
        m_window.widthTwips = m_window.heightTwips = twips + 1500;
    }
    const LayoutTable &layout() const override { return m_layout; }
    QString screenName() const override { return u"ESSAI"_s; }
    void click(const QString &, int) override {}
    void hover(const QString &, int) override {}
    QString hoverText(const QString &, int) const override { return {}; }
    void tick(bool) override {}

private:
    LayoutTable m_layout;
};

TEST(Twips, RoundedToTheNearestPixelOnARealWidget) {
    const struct {
        int twips;
        int px;
    } cases[] = {{1524, 102}, {1522, 101}, {1523, 102}, {1530, 102}, {7, 0},
                 {8, 1},      {15, 1},     {22, 1},     {23, 2}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.twips);
        test::FakeServices services;
        OneControlScreen model(k.twips);
        ScreenView view(model, services);
        view.show();
        QWidget *w = view.control(u"CADRE"_s);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), QRect(k.px, k.px, k.px, k.px));
        EXPECT_EQ(view.size(), QSize(k.px + 100, k.px + 100));

        // Moved at run time: measured back from 300 px the remainder flips side, and so does the rounding.
        model.controls()(CADRE).x = 3 * 1500 - k.twips;
        model.controls()(CADRE).y = 1500 + k.twips;
        view.sync();
        EXPECT_EQ(w->pos(), QPoint(300 - k.px, 100 + k.px));
    }
}

} // namespace
} // namespace golazium

#include "support/fakeservices.h"

namespace golazium {
namespace {

// The window is centred on the size the display service reports now, not on the size Qt last heard of.
TEST(Placement, CentresOnTheSizeInForce) {
    class Small : public ScreenModel {
    public:
        Small() {
            m_window.widthTwips = 6000;
            m_window.heightTwips = 4500;
        }
        const LayoutTable &layout() const override {
            static const LayoutTable none;
            return none;
        }
        QString screenName() const override { return QStringLiteral("TEST"); }
        void click(const QString &, int) override {}
        void hover(const QString &, int) override {}
        QString hoverText(const QString &, int) const override { return {}; }
        void tick(bool) override {}
    };
    for (const QSize size : {QSize(800, 600), QSize(1024, 768)}) {
        test::FakeServices services;
        services.screen = size;
        Small model;
        ScreenView view(model, services);
        view.place(120);
        EXPECT_EQ(view.pos().x(), (size.width() - 400) / 2);
        EXPECT_EQ(view.pos().y(), (size.height() - 300) / 2 + 8);
    }
}

} // namespace
} // namespace golazium
