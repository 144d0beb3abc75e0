// The main window Form1 with its six controls and the commands behind them.
#pragma once

#include "random_generator.h"
#include "stock_model.h"

#include <QScrollArea>

class QLabel;
class QPushButton;
class TSpinEdit;
class TStringGrid;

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

    void FormCreate(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);

    void Suche(wimpel::TFolge &Folge, std::int32_t Tiefe, wimpel::TErgebnis &Ergebnis);
    void LiesBestand();
    void ZeigeLoesung(wimpel::TFolge Folge);
    void Zufallsbestand();

    const wimpel::StockModel &stock() const { return model; }

private:
    wimpel::StockModel model; // holds Anzahl and Bestand for the window's life
    wimpel::RandomGenerator generator;
};

extern TForm1 *Form1;
