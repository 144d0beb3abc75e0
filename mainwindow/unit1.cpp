#include "unit1.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : QScrollArea(parent) {}
void TForm1::FormCreate(QObject *) {}
void TForm1::Button1Click(QObject *) {}
void TForm1::Button2Click(QObject *) {}
void TForm1::Suche(wimpel::TFolge &Folge, std::int32_t Tiefe, wimpel::TErgebnis &Ergebnis) { model.Suche(Folge, Tiefe, Ergebnis); }
void TForm1::LiesBestand() {}
void TForm1::ZeigeLoesung(wimpel::TFolge) {}
void TForm1::Zufallsbestand() {}
