// The main window as the window tests start from it: new, shown and active, with the
// start-up stock in its stock table.
#pragma once

#include "accessibility/accessible_factory.h"
#include "mainwindow/unit1.h"

#include <QTest>

#include <memory>

// For a test's init(): QVERIFY(showNewForm(form)) fails the test when the window never
// becomes active. The window's own accessible interfaces stand in for Qt's, as in the program.
[[nodiscard]] inline bool showNewForm(std::unique_ptr<wimpel::TForm1> &form)
{
    wimpel::installAccessibleInterfaces();
    form = std::make_unique<wimpel::TForm1>();
    form->show();
    return QTest::qWaitForWindowActive(form.get());
}
