// The plain search's calls per depth as a strip of bars on a log scale; with more depths
// than pixels, each bar stands for the largest of the depths it covers.
#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

namespace wimpel {

class DepthStrip : public QWidget {
    Q_OBJECT

public:
    explicit DepthStrip(QWidget *parent = nullptr);

    // Indexed by depth; entry 0 is unused.
    void setCalls(const std::vector<std::int64_t> &callsPerDepth);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<std::int64_t> calls;
};

} // namespace wimpel
