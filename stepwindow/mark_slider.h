// A horizontal slider with marks along its groove, at the steps where the cuts lie.
#pragma once

#include <QList>
#include <QSlider>

namespace wimpel {

class MarkSlider : public QSlider {
    Q_OBJECT

public:
    explicit MarkSlider(QWidget *parent = nullptr);

    // Each mark as a share of the slider's range, from 0 to 1.
    void setMarks(const QList<double> &shares);
    const QList<double> &marks() const { return shares; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> shares;
};

} // namespace wimpel
