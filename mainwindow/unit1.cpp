// The main window: its fixed place and size, the six controls, the event binding and the
// commands, which delegate to the arrangement core.
#include "mainwindow/unit1.h"

#include "actions/chain_actions.h"
#include "actions/kind_names.h"
#include "actions/stock_history.h"
#include "actions/window_actions.h"
#include "arrangement/conversion.h"
#include "arrangement/random_stock.h"
#include "arrangement/solve_command.h"
#include "arrangement/status_texts.h"
#include "chainfiles/kind_settings.h"
#include "errorreport/error_report.h"
#include "mainwindow/chain_band.h"
#include "mainwindow/qt_german.h"
#include "mainwindow/screen_fit.h"
#include "stepwindow/step_window.h"
#include "widgets/chain_picture.h"
#include "widgets/current_kind_style.h"
#include "widgets/spin_edit.h"
#include "widgets/status_line.h"
#include "widgets/string_grid.h"
#include "widgets/table_shapes.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <limits>

namespace wimpel {

TForm1 *Form1 = nullptr;

namespace {

const QRect outerGeometry(192, 114, 870, 640);

// What the line says before the first command.
const QString startHint = QStringLiteral("Anzahlen eintragen oder „Zufall“ drücken, dann „Lösung“.");

QFont windowFont()
{
    // Debian has no MS Sans Serif. Liberation Sans, with Arial's metrics, keeps the
    // label's text clear of the count field; DejaVu Sans, the usual default, would not.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

} // namespace

template <typename Control> Control *TForm1::addControl(const QString &name, const QRect &geometry)
{
    auto *control = new Control(clientArea);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

QPushButton *TForm1::addButton(const QString &name, const QString &caption, const QRect &geometry)
{
    auto *button = addControl<QPushButton>(name, geometry);
    button->setText(caption);
    // Outside a dialog only an auto-default button answers Enter; it still is no default
    // button, so Enter presses it only while it has the focus.
    button->setAutoDefault(true);
    return button;
}

// A key of the whole window presses the button; an & in the caption would underline a letter
// of the stored caption, so the tooltip and the description name the key instead.
void TForm1::pressWithKey(QPushButton *button, const QKeySequence &key, const QString &what)
{
    auto *shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    const QString keyName = key.toString(QKeySequence::NativeText);
    button->setToolTip(QStringLiteral("%1 (%2)").arg(what, keyName));
    button->setAccessibleDescription(QStringLiteral("%1, Taste %2").arg(what, keyName));
}

TForm1::TForm1(QWidget *parent) : QScrollArea(parent), clientArea(new QWidget)
{
    // Before the first widget, which then needs no change of language.
    speakQtInGerman();
    setWindowTitle(QStringLiteral("Form1"));
    setFont(windowFont());
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Before showing, the frame is unknown: place the client area, fit the frame later. On a
    // screen too small for the window, the window fits the screen and scrolls its controls.
    outer = fittedToScreen(outerGeometry, screen()->availableGeometry());
    move(outer.topLeft());
    resize(outer.size());
    // The client area first joins the window, so every control takes the window's font.
    setWidget(clientArea);

    Label1 = addControl<QLabel>(QStringLiteral("Label1"), QRect(88, 40, 143, 13));
    Label1->setText(QStringLiteral("Anzahl verschiedener Wimpel:"));
    Label1->adjustSize();

    SG_Wimpelsorten = addControl<TStringGrid>(QStringLiteral("SG_Wimpelsorten"), QRect(88, 64, 654, 54));
    shapeAsStockTable(*SG_Wimpelsorten);
    SG_Wimpelsorten->setKindTints(KindTints::HeaderByColumn);
    SG_Wimpelsorten->setAccessibleName(QStringLiteral("Wimpelsorten"));

    {
        // A line edit lays out its empty text in the application's font before it takes the
        // window's; with the window's font in that place meanwhile, no second font is loaded
        // at start (1 ms). The application's font is back before any control is shown.
        const QFont applicationFont = QGuiApplication::font();
        QGuiApplication::setFont(font());
        SpE_Anzahl = addControl<TSpinEdit>(QStringLiteral("SpE_Anzahl"), QRect(240, 35, 121, 22));
        QGuiApplication::setFont(applicationFont);
    }
    SpE_Anzahl->setValue(10);
    // Named once: Orca's Where Am I speaks a labelling label and the name both.
    SpE_Anzahl->setAccessibleName(QStringLiteral("Anzahl verschiedener Wimpel"));

    Button1 = addButton(QStringLiteral("Button1"), QStringLiteral("Lösung"), QRect(224, 136, 75, 25));

    SG_Loesung = addControl<TStringGrid>(QStringLiteral("SG_Loesung"), QRect(88, 184, 654, 73));
    shapeAsSolutionTable(*SG_Loesung);
    SG_Loesung->setKindTints(KindTints::CellsByText);
    SG_Loesung->setHeaderCopiedWithWholeRow(true);
    SG_Loesung->setAccessibleName(QStringLiteral("Lösung"));

    Button2 = addButton(QStringLiteral("Button2"), QStringLiteral("Zufall"), QRect(752, 64, 81, 49));

    setTabOrder(SG_Wimpelsorten, SpE_Anzahl);
    setTabOrder(SpE_Anzahl, Button1);
    setTabOrder(Button1, SG_Loesung);
    setTabOrder(SG_Loesung, Button2);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
    pressWithKey(Button1, QKeySequence(Qt::ALT | Qt::Key_L), QStringLiteral("Kette zum Bestand suchen"));
    pressWithKey(Button2, QKeySequence(Qt::ALT | Qt::Key_Z), QStringLiteral("Neuen Bestand auslosen"));

    picture = new ChainPicture(clientArea);
    picture->setObjectName(QStringLiteral("picture"));
    statusLine = new StatusLine(clientArea);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    actions = new WindowActions(this);
    connectChainActions(*actions, *SG_Loesung, *picture, outcome);
    stockHistory = new StockHistory(*actions, *SG_Wimpelsorten, *statusLine, this);
    kindStyle = new CurrentKindStyle(this);
    kindStyle->setStyle(kindStyleAtStart(kindSettingsPath()));
    useKindStyle();
    connect(kindStyle, &CurrentKindStyle::changed, this, &TForm1::useKindStyle);
    connectKindNames(*actions, *kindStyle, this);

    // A seventh control on the line of "Lösung", as high as it and as wide as its text needs.
    stepButton = addButton(QStringLiteral("stepButton"), actions->stepByStep->text(), QRect(320, 136, 130, 25));
    stepButton->setFocusPolicy(Qt::NoFocus);
    const QString stepTip = QStringLiteral("Öffnet das Fenster „Suche Schritt für Schritt“ (F6)");
    stepButton->setToolTip(stepTip);
    stepButton->setAccessibleDescription(stepTip);
    connect(stepButton, &QPushButton::clicked, this, &TForm1::openStepWindow);
    connect(actions->stepByStep, &QAction::triggered, this, &TForm1::openStepWindow);

    // Scroll bars appear when the client area is smaller than the six controls; the band
    // below them follows the client area's size and shrinks with it.
    QRect extent;
    for (const QWidget *control :
         std::initializer_list<const QWidget *>{SG_Wimpelsorten, Label1, SpE_Anzahl, Button1, SG_Loesung, Button2})
        extent |= control->geometry();
    clientArea->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    setWidgetResizable(true);
    clientArea->installEventFilter(this);

    // Ten conversions per change: cheap enough to follow every keystroke. The stock table's
    // model tells of a burst of writes once.
    connect(SG_Wimpelsorten->model(), &QAbstractItemModel::dataChanged, this, [this] { markStaleChain(); });
    connect(SpE_Anzahl, &QLineEdit::textChanged, this, [this] {
        markKindsInUse();
        markStaleChain();
    });
    markKindsInUse();

    FormCreate(this);

    SG_Wimpelsorten->setFocus();
    create();
    windowHandle()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == clientArea && event->type() == QEvent::Resize)
        placeChainBand();
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        fitFrameIntoOuterSize();
    }
    return QScrollArea::eventFilter(watched, event);
}

// The frame's margins are known once the window is on screen; the window's fixed outer size
// includes them.
void TForm1::fitFrameIntoOuterSize()
{
    const QMargins frame = windowHandle()->frameMargins();
    if (!frame.isNull())
        resize(outer.width() - frame.left() - frame.right(), outer.height() - frame.top() - frame.bottom());
}

void TForm1::placeChainBand()
{
    const QSize client = clientArea->size();
    const ChainBand band = chainBand(client, statusLine->heightForWidth(chainBandWidthIn(client)));
    picture->setLargestPennantWidth(largestPennantWidth * band.pennantScale);
    picture->setGeometry(band.picture);
    statusLine->setGeometry(band.statusLine);
}

void TForm1::FormCreate(QObject *)
{
    runReported(this, [this] { Zufallsbestand(); });
    statusLine->say(startHint);
}

void TForm1::Button1Click(QObject *)
{
    runReported(this, [this] {
        try {
            solveCommand(*this, model, outcome);
        } catch (const Exception &) {
            showOutcome(); // the line keeps what the box says once it is closed
            throw;
        }
        showOutcome();
    });
}

// The press is a step of the stock table's history; the stock at start is where it begins.
void TForm1::Button2Click(QObject *)
{
    runReported(this, [this] {
        stockHistory->recordRandomStock([this] { Zufallsbestand(); });
        tellRandomStock();
    });
}

const ChainOutcome &TForm1::chainOutcome() const
{
    return outcome;
}

// A stock that failed to read leaves the picture and the line's text as they were: the error
// box says what went wrong.
void TForm1::showOutcome()
{
    if (outcome.lastPress() == PressResult::ChainFound) {
        const std::vector<std::int32_t> &kinds = outcome.chain()->kinds;
        picture->setChain(QList<int>(kinds.begin(), kinds.end()));
    }
    const std::string text = solveStatusText(outcome, kindStyle->style().textNames());
    if (!text.empty())
        statusLine->say(QString::fromStdString(text));
    markStaleChain();
}

void TForm1::markStaleChain()
{
    const bool stale = outcome.chain() && !outcome.chainBelongsTo(readStockInUse(*SG_Wimpelsorten, *SpE_Anzahl));
    picture->setFaded(stale);
    SG_Loesung->setFadedFrom(stale ? 0 : std::numeric_limits<int>::max());
    // What the fading shows, a screen reader says on entering the table.
    SG_Loesung->setDescription(stale ? QStringLiteral("vorige Kette") : QString());
    // Both stay after whatever the line says next, as long as they hold.
    QStringList remarks{QString::fromStdString(countFieldText(countFieldValue(*SpE_Anzahl)))};
    if (stale)
        remarks << QString::fromUtf8(staleChainText);
    remarks.removeAll(QString());
    statusLine->setRemark(remarks.join(u' '));
    placeChainBand(); // a long text takes a second line from the picture
}

void TForm1::markKindsInUse()
{
    SG_Wimpelsorten->setFadedFrom(kindsInUseFor(countFieldValue(*SpE_Anzahl)));
}

void TForm1::tellRandomStock()
{
    StockModel drawn;
    wimpel::LiesBestand(drawn, *SG_Wimpelsorten, *SpE_Anzahl);
    statusLine->say(QString::fromStdString(randomStockText(drawn)));
    placeChainBand();
}

void TForm1::useKindStyle()
{
    picture->setKindStyle(kindStyle->style());
    SG_Wimpelsorten->setKindStyle(kindStyle->style());
    SG_Loesung->setKindStyle(kindStyle->style());
}

void TForm1::openStepWindow()
{
    if (!stepWindow)
        stepWindow = new StepWindow(*SG_Wimpelsorten, *SpE_Anzahl, *kindStyle, this);
    stepWindow->show();
    stepWindow->raise();
    stepWindow->activateWindow();
}

void TForm1::Suche(KindSequence &Folge, std::int32_t Tiefe, TErgebnis &Ergebnis)
{
    model.Suche(Folge, Tiefe, Ergebnis);
}

// The commands below share their names with the core's functions, which the qualifier names.
void TForm1::LiesBestand()
{
    wimpel::LiesBestand(model, *SG_Wimpelsorten, *SpE_Anzahl);
}

bool TForm1::chainFitsPositions() const
{
    return wimpel::chainFitsPositions(model);
}

void TForm1::ZeigeLoesung(KindSequence Folge)
{
    wimpel::ZeigeLoesung(model, Folge, *SG_Loesung);
}

void TForm1::Zufallsbestand()
{
    wimpel::Zufallsbestand(*SG_Wimpelsorten, *SpE_Anzahl, generator);
}

} // namespace wimpel
