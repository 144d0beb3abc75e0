// Checks that the theme icon, rendered at 32 x 32 from the SVG, is the picture the window
// shows (MAINICON), so the menu and the title bar show one icon.
#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Pixels whose premultiplied channels differ by at most this much look alike at 32 x 32;
// the SVG's smoothed edges mostly stay within it, a pennant of another colour does not.
constexpr int channelTolerance = 96;
// The share of alike pixels, among those that either picture draws, from which two pictures
// count as the same icon. The SVG reaches 0.87, the window picture mirrored 0.2.
constexpr double sameIconShare = 0.8;

QImage loaded(const char *path)
{
    QImage picture(QString::fromLocal8Bit(path));
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool alike(QRgb a, QRgb b)
{
    const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
    return difference <= channelTolerance;
}

// The empty background would make any two pennant pictures look alike, so only the pixels that
// either picture draws are counted.
double shareOfAlikePixels(const QImage &a, const QImage &b)
{
    int drawn = 0;
    int same = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pixelA = a.pixel(x, y);
            const QRgb pixelB = b.pixel(x, y);
            if (qAlpha(pixelA) == 0 && qAlpha(pixelB) == 0)
                continue;
            ++drawn;
            same += alike(pixelA, pixelB);
        }
    return drawn == 0 ? 1.0 : double(same) / drawn;
}

TEST(IconLikeness, ThemeIconAt32IsTheWindowPicture)
{
    const QImage window = loaded(WIMPEL_WINDOW_PICTURE);
    const QImage theme = loaded(WIMPEL_THEME_ICON_32);
    ASSERT_EQ(window.size(), QSize(32, 32));
    ASSERT_EQ(theme.size(), QSize(32, 32));
    EXPECT_GE(shareOfAlikePixels(window, theme), sameIconShare);
}

// The measure must tell another picture apart: the same pennants in the opposite order.
TEST(IconLikeness, MirroredWindowPictureIsAnotherIcon)
{
    const QImage window = loaded(WIMPEL_WINDOW_PICTURE);
    EXPECT_LT(shareOfAlikePixels(window, window.mirrored(true, false)), sameIconShare);
}

} // namespace
