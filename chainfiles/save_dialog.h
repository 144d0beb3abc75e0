// The file dialog in which the chain is saved.
#pragma once

#include <QFileDialog>

namespace wimpel {

// A save dialog that starts in the dialogs' start folder with a name suggested, and that
// refuses, with a box that says so, a name or a path longer than the system takes: Qt's own
// refuses such a name without a word.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget *parent, const QString &title, const QString &name, const QStringList &filters);

    void accept() override;
};

} // namespace wimpel
