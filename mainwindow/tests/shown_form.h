// The main window as the window tests start from it: new, shown and active, with the
// start-up stock in its stock table; and the focus put where a test needs it.
#pragma once

#include "accessibility/accessible_factory.h"
#include "mainwindow/unit1.h"
#include "testing/state_waits.h"
#include "widgets/string_grid.h"

#include <QTest>

#include <memory>

// For a test's init(): QVERIFY(showNewForm(form)) fails the test when the window never
// becomes active with the focus in it. The window's own accessible interfaces stand in for
// Qt's, as in the program.
[[nodiscard]] inline bool showNewForm(std::unique_ptr<wimpel::TForm1> &form)
{
    wimpel::installAccessibleInterfaces();
    form = std::make_unique<wimpel::TForm1>();
    form->show();
    return activated(*form) && focusedWidget() != nullptr;
}

// Puts the focus on the control of that name, or for "editor" into the stock table's cell
// editor, opened by typing 7 into its first cell; false when the focus or the editor did not
// come.
[[nodiscard]] inline bool focusOn(wimpel::TForm1 &form, const QString &name)
{
    if (name != QLatin1StringView("editor"))
        return focused(*form.findChild<QWidget *>(name));
    if (!focused(*form.SG_Wimpelsorten))
        return false;
    QTest::sendKeyEvent(QTest::Click, form.SG_Wimpelsorten, Qt::Key_7, QStringLiteral("7"), Qt::NoModifier);
    return form.SG_Wimpelsorten->cellEditor() != nullptr;
}
