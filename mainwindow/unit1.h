// The main window Form1 with its six controls and the commands behind them.
#pragma once

#include "arrangement/chain_outcome.h"
#include "arrangement/random_generator.h"
#include "arrangement/stock_model.h"

#include <QScrollArea>

class QKeySequence;
class QLabel;
class QPushButton;

namespace wimpel {

class ChainPicture;
class CurrentKindStyle;
class StatusLine;
class StepWindow;
class StockHistory;
class TSpinEdit;
class TStringGrid;
class WindowActions;

// A scroll area whose viewport holds the controls at their fixed places, so a client area
// smaller than the controls' extent brings up scroll bars and resizing moves nothing.
class TForm1 : public QScrollArea {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    TStringGrid *SG_Wimpelsorten;
    QLabel *Label1;
    TSpinEdit *SpE_Anzahl;
    QPushButton *Button1;
    TStringGrid *SG_Loesung;
    QPushButton *Button2;

    // Beyond the six controls: the chain drawn, what the last command did, the keys and
    // menus, and the stock table's undo history.
    ChainPicture *picture;
    StatusLine *statusLine;
    // The kinds' names and colours in use, from the settings file at start: where the
    // picture, the tables, the files and the pages take them from.
    CurrentKindStyle *kindStyle;
    WindowActions *actions;
    StockHistory *stockHistory;
    // Opens "Suche Schritt für Schritt", made at its first opening; off the Tab cycle.
    QPushButton *stepButton;
    StepWindow *stepWindow = nullptr;
    void openStepWindow();

    void FormCreate(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);

    void Suche(KindSequence &Folge, std::int32_t Tiefe, TErgebnis &Ergebnis);
    void LiesBestand();
    bool chainFitsPositions() const; // false when the stock cannot fill a result and has no chain
    void ZeigeLoesung(KindSequence Folge);
    void Zufallsbestand();

    // What the presses of "Lösung" left: the one copy of the chain that every view, copy and
    // file reads.
    const ChainOutcome &chainOutcome() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A control of the client area with its name and fixed place.
    template <typename Control> Control *addControl(const QString &name, const QRect &geometry);
    QPushButton *addButton(const QString &name, const QString &caption, const QRect &geometry);
    void pressWithKey(QPushButton *button, const QKeySequence &key, const QString &what);
    void fitFrameIntoOuterSize();
    void placeChainBand();
    // The picture and the status line after "Lösung": what the press recorded.
    void showOutcome();
    // After every change of the stock table or the count field, and after every press: the
    // chain drawn faded, in the picture and the table, while it is not the stock's answer,
    // and the line's remarks on that and on a count field outside 0 to 10.
    void markStaleChain();
    // The stock table's columns of kinds out of use drawn faded.
    void markKindsInUse();
    void tellRandomStock();
    void useKindStyle();

    QWidget *clientArea;
    QRect outer;      // the fixed outer geometry, fitted to the screen
    StockModel model; // holds Anzahl and Bestand for the window's life
    ChainOutcome outcome;
    RandomGenerator generator;
};

// The main window by its name, Form1: main sets it while the window runs, and no code reads it.
extern TForm1 *Form1;

} // namespace wimpel
