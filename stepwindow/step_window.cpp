// The step window: its controls, the keys that drive them, and the replay behind them. The
// plain search is counted in a worker while the window shows the steps already counted.
#include "stepwindow/step_window.h"

#include "errorreport/error_report.h"
#include "searchtrace/step_reason.h"
#include "stepwindow/accessible_cut_tree.h"
#include "stepwindow/cut_tree.h"
#include "stepwindow/depth_strip.h"
#include "stepwindow/example_stocks.h"
#include "stepwindow/mark_slider.h"
#include "stepwindow/search_pane.h"
#include "stepwindow/step_keys.h"
#include "stepwindow/step_texts.h"
#include "stepwindow/trace_counting.h"
#include "widgets/chain_picture.h"
#include "widgets/current_kind_style.h"
#include "widgets/status_line.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace wimpel {

namespace {

// A slider's values are int, so its range ends here. Up to this many steps one slider value is one
// step; beyond it the values are scaled both ways, in the slider's handler and in refreshSlider.
constexpr std::int64_t sliderRange = 1'000'000'000;
// The most ticks that playback makes in a second. Higher speeds are reached by taking several
// steps in one tick, not by more redraws.
constexpr int framesPerSecond = 30;
constexpr int logAround = 20;                  // the log shows this many steps before and after the current one
constexpr std::int64_t savedLogSteps = 10'000; // "Protokoll speichern" writes at most these steps
constexpr int noticeGapMs = 500;               // at most two notices a second
// Both finishCall's walk and the message it gives when the time runs out depend on this limit,
// which is checked between batches of steps and so can be passed by a little.
constexpr int finishCallMs = 1000;             // "Über den Teilbaum" walks at most this long per press

// The shown log and the saved one both take their lines from here, so the two read alike.
QString stepLine(const Step &step)
{
    return QStringLiteral("Schritt %1: %2").arg(groupedNumber(step.number), QString::fromStdString(stepReason(step)));
}

// The button is made without a parent and gets one through the layout. The '&' that marks the
// mnemonic is taken out of the accessible name, so that it is not read aloud.
QPushButton *addButton(QLayout *layout, const QString &text, const QString &tip)
{
    auto *button = new QPushButton(text);
    button->setToolTip(tip);
    button->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    layout->addWidget(button);
    return button;
}

// The controls that move the driven search, each a button and a key of the window.
struct StepControl {
    // The text keeps its '&' for the button; buildKeys removes it for the action. The key's name
    // is only for the tooltip and has to be kept in line with the key by hand.
    QString text;
    QString tip;
    QString keyName;
    Qt::Key key;
    void (StepWindow::*command)();
};

// One list feeds both the row of buttons and the window's keys, so an entry added here gets both.
// The order is the order of the buttons. The list is built at the first call and lives until the
// program ends, which makes the returned reference valid throughout.
const QList<StepControl> &stepControls()
{
    static const QList<StepControl> controls{
        {QStringLiteral("Schritt &zurück"), QStringLiteral("Einen Schritt zurück"), QStringLiteral("Pfeil links"),
         Qt::Key_Left, &StepWindow::stepBack},
        {QStringLiteral("Schritt &vor"), QStringLiteral("Einen Schritt weiter"), QStringLiteral("Pfeil rechts"),
         Qt::Key_Right, &StepWindow::stepForward},
        {QStringLiteral("Über den &Teilbaum"), QStringLiteral("Bis der laufende Aufruf zurückkehrt"),
         QStringLiteral("T"), Qt::Key_T, &StepWindow::finishCall},
        {QStringLiteral("Bis zum nächsten &Schnitt"),
         QStringLiteral("Bis die Vorausschau das nächste Mal eine Sorte verbietet"), QStringLiteral("N"), Qt::Key_N,
         &StepWindow::toNextCut},
        {QStringLiteral("Bis zum nächsten &Rücksprung"), QStringLiteral("Bis ein Aufruf ohne Kette zurückkehrt"),
         QStringLiteral("R"), Qt::Key_R, &StepWindow::toNextReturn},
        {QStringLiteral("Zum &Anfang"), QStringLiteral("Zu Schritt 0"), QStringLiteral("Pos1"), Qt::Key_Home,
         &StepWindow::toBeginning},
        {QStringLiteral("Zum &Ende"), QStringLiteral("Zum letzten gezählten Schritt"), QStringLiteral("Ende"),
         Qt::Key_End, &StepWindow::toEnd},
    };
    return controls;
}

bool saveBytes(QWidget *parent, const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit. When opening,
    // writing or committing fails, a file that already stood at the path keeps its content, and
    // the user is told why.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    QMessageBox::warning(parent, QStringLiteral("Suche Schritt für Schritt – Wimpel"),
                         QStringLiteral("%1 konnte nicht gespeichert werden: %2").arg(path, file.errorString()));
    return false;
}

} // namespace

// The order matters. The keys need the buttons and fields that buildControls makes, and the
// colours need the panes and the tree. The finished signal is connected before takeStock, which
// loads a trace and starts the first count, so the window counts before it is first shown.
StepWindow::StepWindow(const StringGrid &stockTable, const CountField &countField, const CurrentKindStyle &kindStyle,
                       QWidget *parent)
    : QWidget(parent, Qt::Window), stockTable(stockTable), countField(countField), counting(new TraceCounting(this))
{
    setWindowTitle(QStringLiteral("Suche Schritt für Schritt – Wimpel"));
    setObjectName(QStringLiteral("stepWindow"));
    AccessibleCutTree::install();
    buildControls();
    buildKeys();
    useKindStyle(kindStyle.style());
    connect(&kindStyle, &CurrentKindStyle::changed, this, &StepWindow::useKindStyle);
    connect(counting, &TraceCounting::finished, this, &StepWindow::countingFinished);
    progressTimer.setInterval(100);
    connect(&progressTimer, &QTimer::timeout, this, &StepWindow::showProgress);
    connect(&playTimer, &QTimer::timeout, this, &StepWindow::playTick);
    noticeTimer.setSingleShot(true);
    // Says the newest sentence, not the one that started the timer: tell overwrites pendingNotice
    // while the timer runs, so sentences in between are dropped.
    connect(&noticeTimer, &QTimer::timeout, this, [this] {
        statusLine->say(pendingNotice);
        sinceNotice.start();
    });
    resize(1100, 760);
    takeStock();
}

// The counting object is a child of the window and would otherwise be deleted only by the QObject
// base, after the window's own members, the trace among them, are gone.
StepWindow::~StepWindow()
{
    delete counting; // stops the worker before the trace it reads goes
}

// The pictures take the user's colours; the texts keep the kinds' numbers, the order in which
// the searches try them.
void StepWindow::useKindStyle(const KindStyle &style)
{
    for (SearchPane *pane : panes)
        pane->setKindStyle(style);
    tree->setKindStyle(style);
}

void StepWindow::closeEvent(QCloseEvent *event)
{
    // Playback would otherwise go on ticking behind the closed window.
    setPlaying(false);
    // A closed window counts nothing; shown again, it goes on where it stopped.
    countAgainWhenShown = counting->isRunning();
    counting->stop();
    QWidget::closeEvent(event);
}

void StepWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The flag is cleared before counting starts, so one closing leads to at most one restart.
    // Showing the window again without a count having been interrupted starts nothing.
    if (countAgainWhenShown && replay) {
        countAgainWhenShown = false;
        startCounting();
    }
}

// Builds the rows from top to bottom. Handlers may touch widgets of later rows, so initial values
// that would set them off are given before the connection is made. The questions' visibility is
// settled at the end, once all their widgets exist.
void StepWindow::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *stockRow = new QHBoxLayout;
    auto *take = addButton(stockRow, QStringLiteral("Bestand &übernehmen"),
                           QStringLiteral("Liest den Bestand des Hauptfensters noch einmal"));
    connect(take, &QPushButton::clicked, this, &StepWindow::takeStock);
    auto *examplesLabel = new QLabel(QStringLiteral("&Beispiele:"));
    examples = new QComboBox;
    examples->setAccessibleName(QStringLiteral("Beispiele"));
    examples->addItem(QStringLiteral("– wählen –"));
    for (const ExampleStock &example : exampleStocks())
        examples->addItem(example.name);
    examplesLabel->setBuddy(examples);
    // The activated signal comes from the user's choice only, and also when the same entry is
    // chosen again, which loads that example afresh. Row 0 is the prompt, so row 1 stands for the
    // stock at index 0. The local list keeps the stock alive while showStock runs.
    connect(examples, &QComboBox::activated, this, [this](int row) {
        const QList<ExampleStock> stocks = exampleStocks();
        if (row >= 1 && row <= stocks.size())
            showStock(stocks[row - 1].stock);
    });
    // The labels whose texts change have no accessible name: a screen reader reads a label's
    // name, which is then its text.
    stockLabel = new QLabel;
    stockLabel->setObjectName(QStringLiteral("stockLabel"));
    stockRow->addWidget(examplesLabel);
    stockRow->addWidget(examples);
    stockRow->addWidget(stockLabel, 1);
    progress = new QProgressBar;
    // A range from 0 to 0 makes the bar a busy indicator; how many calls the count will reach is
    // not known beforehand.
    progress->setRange(0, 0);
    progress->setAccessibleName(QStringLiteral("Zählen der einfachen Suche"));
    progressText = new QLabel;
    progressText->setObjectName(QStringLiteral("progressText"));
    // Made with empty texts because showCountButton fills them in at once and changes them
    // whenever the count starts or ends.
    cancelButton = addButton(stockRow, QString(), QString());
    showCountButton(false, false);
    // The button was appended by addButton, so the bar and its text are put in before it. With
    // five items in the row the bar goes to index 4; with six the text goes to index 5, and the
    // button stays last.
    stockRow->insertWidget(stockRow->count() - 1, progress);
    stockRow->insertWidget(stockRow->count() - 1, progressText);
    // One button stops the count and, once stopped, goes on with it from where it stopped.
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        if (counting->isRunning())
            counting->cancel();
        else if (replay)
            startCounting();
    });
    layout->addLayout(stockRow);

    auto *middle = new QHBoxLayout;
    // The order, plain first and pruned second, is the one that index(kind) has to give: refresh
    // uses one number for the pane, the cursor and the step of a search.
    panes = {new SearchPane(QStringLiteral("Einfache Suche")), new SearchPane(QStringLiteral("Mit Vorausschau"))};
    panes[0]->setObjectName(QStringLiteral("plainPane"));
    panes[1]->setObjectName(QStringLiteral("prunedPane"));
    middle->addWidget(panes[0], 3);
    middle->addWidget(panes[1], 3);
    auto *treeColumn = new QVBoxLayout;
    tree = new CutTree;
    tree->setObjectName(QStringLiteral("cutTree"));
    treeScroll = new QScrollArea;
    treeScroll->setWidget(tree);
    treeScroll->setWidgetResizable(true);
    strip = new DepthStrip;
    treeColumn->addWidget(treeScroll, 1);
    treeColumn->addWidget(new QLabel(QStringLiteral("Aufrufe der einfachen Suche je Platz:")));
    treeColumn->addWidget(strip);
    middle->addLayout(treeColumn, 3);
    connect(tree, &CutTree::cutClicked, this, &StepWindow::jumpToCut);
    layout->addLayout(middle, 1);

    auto *driveRow = new QHBoxLayout;
    driveRow->addWidget(new QLabel(QStringLiteral("Die Knöpfe steuern:")));
    drivePlain = new QRadioButton(QStringLiteral("E&infache Suche"));
    drivePruned = new QRadioButton(QStringLiteral("Mit Vorausscha&u"));
    // Checked before the connection below. The handler calls showQuestion, whose widgets do not
    // exist yet at this point.
    drivePlain->setChecked(true);
    driveRow->addWidget(drivePlain);
    driveRow->addWidget(drivePruned);
    // The two radio buttons exclude each other, so this one toggles whichever of them is chosen,
    // and one connection covers both directions. An open question belongs to the search driven
    // before and is dropped.
    connect(drivePlain, &QRadioButton::toggled, this, [this] {
        pending.reset();
        showQuestion();
        refresh();
    });
    showCode = new QCheckBox(QStringLiteral("&Code zeigen"));
    showCode->setChecked(true);
    driveRow->addStretch(1);
    driveRow->addWidget(showCode);
    layout->addLayout(driveRow);

    code = new QListWidget;
    code->setObjectName(QStringLiteral("code"));
    code->addItems(pseudocodeLines());
    code->setAccessibleName(QStringLiteral("Code der Suche"));
    // The height of a row can be asked only now that the list has items. Eight is the number of
    // pseudocode lines, and 6 pixels are added for the edge.
    code->setMaximumHeight(code->sizeHintForRow(0) * 8 + 6);
    // With the focus here the list would keep the moving keys and Space for itself, as StepKeys
    // leaves them to a focused item view. It only displays the current line.
    code->setFocusPolicy(Qt::NoFocus);
    connect(showCode, &QCheckBox::toggled, code, &QWidget::setVisible);
    layout->addWidget(code);
    why = new QLabel;
    why->setObjectName(QStringLiteral("why"));
    why->setWordWrap(true);
    layout->addWidget(why);

    auto *controls = new QHBoxLayout;
    // The placeholder stands twice in the text, and one arg call fills both places with the key's
    // name.
    const QString keysTip = QStringLiteral(" (Taste %1; Strg+%1, wo ein Feld die Taste selbst braucht)");
    for (const StepControl &control : stepControls()) {
        auto *button = addButton(controls, control.text, control.tip + keysTip.arg(control.keyName));
        connect(button, &QPushButton::clicked, this, control.command);
    }
    layout->addLayout(controls);

    auto *playRow = new QHBoxLayout;
    playButton =
        addButton(playRow, QStringLiteral("Abspie&len/Pause"),
                  QStringLiteral("Spielt die Schritte ab oder hält an") + keysTip.arg(QStringLiteral("Leertaste")));
    playButton->setCheckable(true);
    // Clicks, the Space key and calls of setPlaying all end in this signal, so the button's
    // checked state is the one record of whether playback is on.
    connect(playButton, &QPushButton::toggled, this, &StepWindow::setPlaying);
    auto *speedLabel = new QLabel(QStringLiteral("Schritte je Sekun&de:"));
    speed = new QSpinBox;
    speed->setRange(1, 1000);
    speed->setValue(5);
    speed->setAccessibleName(QStringLiteral("Schritte je Sekunde"));
    speedLabel->setBuddy(speed);
    fullSpeed = new QCheckBox(QStringLiteral("so schnell &wie möglich"));
    // Hands the present state on again: during playback the timer restarts with the new interval,
    // and otherwise a timer that is already stopped is stopped once more.
    connect(speed, &QSpinBox::valueChanged, this, [this] { setPlaying(playButton->isChecked()); });
    connect(fullSpeed, &QCheckBox::toggled, this, [this] { setPlaying(playButton->isChecked()); });
    slider = new MarkSlider;
    slider->setObjectName(QStringLiteral("slider"));
    slider->setAccessibleName(QStringLiteral("Schritt"));
    slider->setToolTip(QStringLiteral("Alle gezählten Schritte; Pfeiltasten, Pos1 und Ende bewegen hier den Regler, "
                                      "Strg+Pfeil, Strg+Pos1 und Strg+Ende die Suche"));
    connect(slider, &QSlider::valueChanged, this, [this](int value) {
        // Set while refreshSlider moves the handle. Without this return each refresh would come
        // back through goTo as if the user had dragged, and the rounded slider value could replace
        // the exact step.
        if (sliderMoving)
            return;
        const std::int64_t last = lastStep(drivenSearch());
        const std::int64_t range = std::min(last, sliderRange);
        if (range <= 0)
            return;
        // Turns a slider value into a step. With 4,000,000,000 as the last step the range is
        // 1,000,000,000, so value 250,000,000 leads to step 1,000,000,000. The product is formed
        // in long double because it could exceed 64 bits. Up to the slider's limit the value is
        // the step itself.
        goTo(static_cast<std::int64_t>(static_cast<long double>(value) * static_cast<long double>(last) / range));
    });
    auto *fieldLabel = new QLabel(QStringLiteral("Schrittnu&mmer:"));
    stepField = new QLineEdit;
    stepField->setObjectName(QStringLiteral("stepField"));
    stepField->setAccessibleName(QStringLiteral("Schrittnummer"));
    stepField->setToolTip(QStringLiteral("Springt mit der Eingabetaste zu diesem Schritt"));
    stepField->setMaximumWidth(120);
    fieldLabel->setBuddy(stepField);
    connect(stepField, &QLineEdit::returnPressed, this, [this] {
        bool ok = false;
        // Dots are removed, so a number copied from the window's own texts, such as "41.531.757",
        // is accepted. Text that is no number is ignored, and goTo brings a number outside the
        // counted steps to the nearer end.
        const qlonglong wanted = QString(stepField->text()).remove(QLatin1Char('.')).toLongLong(&ok);
        if (ok)
            goTo(wanted);
    });
    playRow->addWidget(speedLabel);
    playRow->addWidget(speed);
    playRow->addWidget(fullSpeed);
    playRow->addWidget(slider, 1);
    playRow->addWidget(fieldLabel);
    playRow->addWidget(stepField);
    layout->addLayout(playRow);

    auto *predictRow = new QHBoxLayout;
    predict = new QCheckBox(QStringLiteral("V&orhersagen"));
    predict->setToolTip(QStringLiteral("Hält vor jeder Wahl der Suche an und fragt, was sie tun wird"));
    // Switching the mode either way drops an open question, so none is left waiting when the mode
    // is off.
    connect(predict, &QCheckBox::toggled, this, [this] {
        pending.reset();
        showQuestion();
    });
    predictRow->addWidget(predict);
    questionBox = new QWidget;
    auto *questionRow = new QHBoxLayout(questionBox);
    questionRow->setContentsMargins(0, 0, 0, 0);
    questionText = new QLabel;
    questionText->setObjectName(QStringLiteral("question"));
    questionRow->addWidget(questionText);
    // Buttons for all kinds are made once; showQuestion later shows only those of the stock's
    // kinds. Kind k stands at index k - 1 of kindAnswers.
    for (int kind = 1; kind <= KindCount; ++kind) {
        // 1 to 9 and 0 for the tenth kind, with Alt as every button's mnemonic.
        auto *button = new QPushButton(kind < 10 ? QStringLiteral("&%1").arg(kind) : QStringLiteral("1&0"));
        button->setAccessibleName(QStringLiteral("Sorte %1").arg(kind));
        connect(button, &QPushButton::clicked, this, [this, kind] { answer(kind); });
        kindAnswers << button;
        questionRow->addWidget(button);
    }
    noneAnswer = new QPushButton(QStringLiteral("&keine"));
    yesAnswer = new QPushButton(QStringLiteral("&Ja"));
    noAnswer = new QPushButton(QStringLiteral("Nei&n"));
    // "None" and "no" both send 0. What the number means is decided by the type of the open
    // question, in answersRight.
    connect(noneAnswer, &QPushButton::clicked, this, [this] { answer(0); });
    connect(yesAnswer, &QPushButton::clicked, this, [this] { answer(1); });
    connect(noAnswer, &QPushButton::clicked, this, [this] { answer(0); });
    questionRow->addWidget(noneAnswer);
    questionRow->addWidget(yesAnswer);
    questionRow->addWidget(noAnswer);
    predictRow->addWidget(questionBox);
    answerText = new QLabel;
    answerText->setObjectName(QStringLiteral("answer"));
    answerText->setWordWrap(true);
    tally = new QLabel;
    tally->setObjectName(QStringLiteral("tally"));
    predictRow->addWidget(answerText, 1);
    predictRow->addWidget(tally);
    layout->addLayout(predictRow);

    auto *logRow = new QHBoxLayout;
    showLog = new QCheckBox(QStringLiteral("&Protokoll"));
    showLog->setToolTip(QStringLiteral("Die Schritte um den jetzigen herum als Text"));
    log = new QListWidget;
    log->setObjectName(QStringLiteral("log"));
    log->setAccessibleName(QStringLiteral("Protokoll"));
    log->setVisible(false);
    log->setMaximumHeight(120);
    connect(showLog, &QCheckBox::toggled, this, [this](bool shown) {
        // Visibility comes first, since refreshLog does nothing for a hidden log.
        log->setVisible(shown);
        refreshLog();
    });
    auto *more = addButton(logRow, QStringLiteral("E&xportieren …"),
                           QStringLiteral("Protokoll oder Baum speichern, Kette kopieren"));
    auto *menu = new QMenu(more);
    connect(menu->addAction(QStringLiteral("&Protokoll speichern …")), &QAction::triggered, this,
            &StepWindow::saveLogAs);
    connect(menu->addAction(QStringLiteral("&Baum speichern …")), &QAction::triggered, this, &StepWindow::saveTreeAs);
    connect(menu->addAction(QStringLiteral("&Kette kopieren")), &QAction::triggered, this, &StepWindow::copyChain);
    more->setMenu(menu);
    auto *result = addButton(logRow, QStringLiteral("Zum Er&gebnis"),
                             QStringLiteral("Schließt dieses Fenster; das Hauptfenster bleibt, wie es ist"));
    connect(result, &QPushButton::clicked, this, &QWidget::close);
    // The two buttons are already in the row, so the box is put before them at index 0 and the
    // stretch at index 1, which pushes the buttons to the right.
    logRow->insertWidget(0, showLog);
    logRow->insertStretch(1, 1);
    layout->addLayout(logRow);
    layout->addWidget(log);

    statusLine = new StatusLine(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    layout->addWidget(statusLine);
    showQuestion();
}

// Gives each control an action on its plain key and on Ctrl with that key. The actions call the
// same commands as the buttons.
void StepWindow::buildKeys()
{
    auto *keys = new StepKeys(this);
    for (const StepControl &control : stepControls())
        connect(keys->add(QString(control.text).remove(QLatin1Char('&')), control.key), &QAction::triggered, this,
                control.command);
    // Toggles the button instead of calling setPlaying, so the button shows the new state and its
    // signal does the rest.
    connect(keys->add(QStringLiteral("Abspielen/Pause"), Qt::Key_Space), &QAction::triggered, playButton,
            &QPushButton::toggle);
    keys->keepCtrlKeysFrom(stepField);
    keys->keepCtrlKeysFrom(speed);
    // Reaches only the buttons that exist by now, and skips a push button that already has a menu.
    // Both the buttons and the export menu must therefore be complete before this call.
    keys->pressMnemonicsAtOnce();
}

// The new trace is built before load begins. If reading the stock throws, load has not run and the
// former trace stays on display.
void StepWindow::takeStock()
{
    runReported(this, [this] { load(std::make_unique<SearchTrace>(stockTable, countField)); });
}

void StepWindow::showStock(const StockModel &stock)
{
    runReported(this, [this, &stock] { load(std::make_unique<SearchTrace>(stock)); });
}

// The new limit is used from the next startCounting on.
void StepWindow::setCallBudget(std::int64_t budget)
{
    callBudget = budget;
}

// Replaces the trace and starts everything at step 0. Counting is stopped and the cursors are
// dropped before the old trace goes, because the worker and the cursors read it. The new cursors
// are made only after replay holds the new trace.
void StepWindow::load(std::unique_ptr<SearchTrace> trace)
{
    setPlaying(false);
    counting->stop();
    cursors = {};
    lookingAhead.reset();
    replay = std::move(trace);
    cursors = {std::make_unique<TraceCursor>(*replay, SearchKind::Plain),
               std::make_unique<TraceCursor>(*replay, SearchKind::Pruned)};
    lookingAhead = std::make_unique<TraceCursor>(*replay, SearchKind::Pruned);
    steps = {0, 0};
    pending.reset();
    rightAnswers = 0;
    questionsAsked = 0;
    tally->clear();
    answerText->clear();
    const StockModel &stock = replay->stock();
    // The largest count, used as the full height of the bars. For the stock "2 1 3" it is 3; it
    // starts at 1, so that it is never 0 even when no kind is in use.
    fullCount = 1;
    for (int kind = 1; kind <= stock.kindsInUse(); ++kind)
        fullCount = std::max(fullCount, stock.Bestand[kind]);
    stockLabel->setText(QStringLiteral("Bestand: %1").arg(stockText(stock)));
    // The pruned search's total is ready without the worker: it is the number of calls at that
    // search's last step. The cursor is then at the end, and refresh brings it back to the step on
    // display.
    const TraceState *prunedEnd = cursor(SearchKind::Pruned).at(lastStep(SearchKind::Pruned));
    panes[1]->setTotal(totalText(QStringLiteral("Mit Vorausschau"),
                                 {RunStatus::Complete, prunedEnd ? prunedEnd->counters.calls : 0, 0}));
    refreshTree();
    startCounting();
    showQuestion();
    refresh();
}

// Counting goes on from where it stopped: the steps counted stay.
void StepWindow::startCounting()
{
    counting->start(*replay, callBudget);
    // Replaces the total of an earlier, interrupted count until countingFinished puts the new
    // result there.
    panes[0]->setTotal(QStringLiteral("Einfache Suche: wird gezählt …"));
    progressText->setText(QStringLiteral("Zähle …"));
    progress->setVisible(true);
    progressText->setVisible(true);
    showCountButton(false, true);
    // While the worker counts, this timer polls for the figures; countingFinished stops it.
    progressTimer.start();
}

void StepWindow::countingFinished()
{
    progressTimer.stop();
    progress->setVisible(false);
    const RunResult plain = counting->plainResult().value_or(RunResult{});
    // Past the budget the count ends for good; stopped by the learner, it may go on.
    const bool stopped = plain.status == RunStatus::Cancelled;
    // One flag serves for both arguments. After a stop the button offers to go on and can be
    // pressed; after a complete count or one past the budget it returns to its other text and is
    // disabled.
    showCountButton(stopped, stopped);
    const Comparison comparison = replay->comparison();
    // For a complete count the comparison's number of calls is shown when there is one; otherwise
    // the result's own number stands.
    RunResult total = plain;
    if (plain.status == RunStatus::Complete && comparison.plainCalls)
        total.calls = *comparison.plainCalls;
    panes[0]->setTotal(totalText(QStringLiteral("Einfache Suche"), total));
    // After a complete count the total above says enough and the text is hidden. Otherwise it
    // tells how many steps can be visited.
    progressText->setText(
        plain.status == RunStatus::Complete
            ? QString()
            : QStringLiteral("gezählt: %1 Schritte").arg(groupedNumber(replay->stepsCounted(SearchKind::Plain))));
    progressText->setVisible(plain.status != RunStatus::Complete);
    // The finished count may have reached more cut subtrees and changed the calls per depth, so
    // the tree and the strip are rebuilt before the marks on them are set.
    refreshTree();
    refresh();
}

void StepWindow::showCountButton(bool goOn, bool enabled)
{
    // Both texts share the mnemonic h, so the same key stops the count and continues it.
    const QString text = goOn ? QStringLiteral("Weiterzä&hlen") : QStringLiteral("Abbrec&hen");
    cancelButton->setText(text);
    cancelButton->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    cancelButton->setToolTip(goOn ? QStringLiteral("Zählt die einfache Suche weiter, wo sie angehalten wurde")
                                  : QStringLiteral("Hält das Zählen der einfachen Suche an"));
    cancelButton->setEnabled(enabled);
}

void StepWindow::showProgress()
{
    progressText->setText(QStringLiteral("Zähle: %1 Aufrufe").arg(groupedNumber(counting->callsCounted())));
    // The slider's range grows with the steps counted so far. Only the slider is refreshed, as the
    // step on display has not changed.
    refreshSlider();
}

bool StepWindow::isCounting() const
{
    return counting->isRunning();
}

SearchKind StepWindow::drivenSearch() const
{
    return drivePruned->isChecked() ? SearchKind::Pruned : SearchKind::Plain;
}

// Checking one button unchecks the other, and the toggled handler then drops an open question and
// redraws. When the search is already driven, no signal comes and nothing changes.
void StepWindow::setDrivenSearch(SearchKind kind)
{
    (kind == SearchKind::Pruned ? drivePruned : drivePlain)->setChecked(true);
}

// Each search keeps its own step, so changing the driven one leaves the other where it was.
std::int64_t StepWindow::stepOf(SearchKind kind) const
{
    return steps[static_cast<std::size_t>(index(kind))];
}

// May be called only while a trace is loaded; before that the pointer is null.
TraceCursor &StepWindow::cursor(SearchKind kind)
{
    return *cursors[static_cast<std::size_t>(index(kind))];
}

// Steps are numbered from 0, so ten counted steps end at step 9. The result is -1 without a trace,
// and callers test for a value that is not positive. For the plain search it grows while the
// worker counts.
std::int64_t StepWindow::lastStep(SearchKind kind) const
{
    return replay ? replay->stepsCounted(kind) - 1 : -1;
}

// Apart from load, this is the one place where a search's step changes. The upper bound is kept at
// 0 or more because std::clamp requires that it is not below the lower one, and lastStep can be
// -1.
void StepWindow::goTo(std::int64_t step)
{
    if (!replay)
        return;
    const SearchKind kind = drivenSearch();
    steps[static_cast<std::size_t>(index(kind))] =
        std::clamp<std::int64_t>(step, 0, std::max<std::int64_t>(lastStep(kind), 0));
    // Once the answer is on display the question is void. With the answer at step 13, going to 12
    // keeps it and going to 13 drops it.
    if (pending && pending->answerStep <= stepOf(kind))
        pending.reset();
    refresh();
}

// While a question is open this does nothing, so the answer cannot be stepped past; the learner
// has to answer or move away with another control. Without one, the prediction mode first looks
// for a question.
void StepWindow::stepForward()
{
    if (!replay)
        return;
    if (predict->isChecked() && !pending) {
        askOrStep();
        return;
    }
    if (!pending)
        goTo(stepOf(drivenSearch()) + 1);
}

// The open question was asked for the step being left, so it goes first. At step 0 the wish for
// step -1 is clamped by goTo.
void StepWindow::stepBack()
{
    pending.reset();
    showQuestion();
    goTo(stepOf(drivenSearch()) - 1);
}

void StepWindow::toBeginning()
{
    pending.reset();
    showQuestion();
    goTo(0);
}

void StepWindow::toEnd()
{
    pending.reset();
    showQuestion();
    // For a plain search still being counted this is the last step so far, not the end of the
    // search.
    goTo(lastStep(drivenSearch()));
}

void StepWindow::toNextCut()
{
    if (!replay)
        return;
    const SearchKind kind = drivenSearch();
    const std::int64_t now = stepOf(kind);
    if (kind == SearchKind::Pruned) {
        // When no further cut follows, the walk ends at the last step.
        goTo(cursor(kind).next(now, StepKind::Cut).value_or(lastStep(kind)));
        return;
    }
    // The plain search has no cuts: its next one is where the next cut's subtree begins.
    for (const CutSubtree &cut : replay->comparison().cuts) {
        // A cut whose subtree the plain count has not reached has no step and is passed over. The
        // first step beyond the present one is taken, so the loop relies on the cuts standing in
        // the order of their plain steps.
        if (cut.plainStep && *cut.plainStep > now) {
            goTo(*cut.plainStep);
            return;
        }
    }
    goTo(lastStep(kind));
}

void StepWindow::toNextReturn()
{
    if (!replay)
        return;
    const SearchKind kind = drivenSearch();
    // Stops at whichever of the two kinds of return comes first, at any depth.
    goTo(cursor(kind).next(stepOf(kind), {StepKind::Return, StepKind::DeadEnd}).value_or(lastStep(kind)));
}

// Walks the display's own cursor forward until the call that is open now returns, the chain is
// complete, the counted steps run out or the time is up. The depth is copied first because the
// walk replaces the state.
void StepWindow::finishCall()
{
    if (!replay)
        return;
    const SearchKind kind = drivenSearch();
    TraceCursor &walk = cursor(kind);
    std::int64_t step = stepOf(kind);
    const TraceState *state = walk.at(step);
    if (!state)
        return;
    const std::int32_t depth = state->depth;
    // A call near the root of the plain search can run for half a billion steps: the window
    // stays responsive by going as far as a second takes, and the next press goes on.
    QElapsedTimer spent;
    spent.start();
    bool finished = false;
    while (!finished && spent.elapsed() < finishCallMs) {
        // The clock is read once per batch, since asking it after every step would cost time in a
        // walk of many steps.
        for (int batch = 0; batch < 4096; ++batch) {
            state = walk.at(++step);
            if (!state) {
                // The step just tried has no state, so the walk goes back to the last one that
                // does. This counts as finished, and no message about a call still running
                // follows.
                --step;
                finished = true;
                break;
            }
            const Step &done = state->step;
            // Returns of deeper calls are passed over. Started at depth 3, the walk ignores
            // returns at depths 4 and 5 and stops at one of depth 3 or less.
            finished = done.kind == StepKind::Complete
                || (done.depth <= depth && (done.kind == StepKind::Return || done.kind == StepKind::DeadEnd));
            if (finished)
                break;
        }
    }
    goTo(step);
    if (!finished)
        statusLine->say(
            QStringLiteral("Der Aufruf für Platz %1 läuft noch: „Über den Teilbaum“ geht weiter.").arg(depth));
}

// An index outside the list, or a cut that the plain count has not reached, is ignored. The plain
// search becomes the driven one before goTo, because goTo moves whichever search is driven and
// only the plain one enters the subtree.
void StepWindow::jumpToCut(int cut)
{
    if (!replay)
        return;
    const std::vector<CutSubtree> cuts = replay->comparison().cuts;
    if (cut < 0 || static_cast<std::size_t>(cut) >= cuts.size() || !cuts[static_cast<std::size_t>(cut)].plainStep)
        return;
    setDrivenSearch(SearchKind::Plain);
    goTo(*cuts[static_cast<std::size_t>(cut)].plainStep);
}

void StepWindow::askOrStep()
{
    if (!replay)
        return;
    const SearchKind kind = drivenSearch();
    // A cursor of its own reads ahead for the answer, so the one behind the display stays at its
    // step. It is made anew for each question because the driven search may have changed.
    lookingAhead = std::make_unique<TraceCursor>(*replay, kind);
    pending = questionAfter(*lookingAhead, kind, stepOf(kind));
    if (pending) {
        showQuestion();
        return;
    }
    // Nothing to ask here, or the answer is not counted yet: the step is taken as without the
    // prediction mode.
    goTo(stepOf(kind) + 1);
}

// Brings the question's widgets in line with pending and the mode, so it has to follow a change of
// either. A placement question shows the kinds in use and "keine"; a look-ahead question shows yes
// and no.
void StepWindow::showQuestion()
{
    const bool asking = pending.has_value();
    questionBox->setVisible(predict->isChecked());
    const bool placement = asking && pending->type == Question::Type::Placement;
    // Before the first load there is no trace, and the count of 0 hides every kind's button.
    const int kinds = replay ? replay->stock().kindsInUse() : 0;
    for (int kind = 1; kind <= KindCount; ++kind)
        kindAnswers[kind - 1]->setVisible(placement && kind <= kinds);
    noneAnswer->setVisible(placement);
    yesAnswer->setVisible(asking && !placement);
    noAnswer->setVisible(asking && !placement);
    if (!asking)
        questionText->setText(predict->isChecked() ? QStringLiteral("„Schritt vor“ stellt die nächste Frage.")
                                                   : QString());
    else if (placement)
        questionText->setText(QStringLiteral("Welche Sorte kommt an Platz %1?").arg(pending->position));
    else
        questionText->setText(QStringLiteral("Lässt die Vorausschau Sorte %1 zu?").arg(pending->kind));
}

void StepWindow::answer(std::int32_t given)
{
    if (!pending)
        return;
    // Copied before pending is cleared, because the position of the answer and the reason are
    // still needed below.
    const Question question = *pending;
    pending.reset();
    const bool right = answersRight(question, given);
    // Counts the questions answered, not those put: one that is dropped by moving away does not
    // enter the tally.
    ++questionsAsked;
    if (right)
        ++rightAnswers;
    tally->setText(QStringLiteral("%1 von %2 richtig").arg(rightAnswers).arg(questionsAsked));
    goTo(question.answerStep);
    const TraceState *state = cursor(drivenSearch()).at(question.answerStep);
    const QString reason = state ? QString::fromStdString(stepReason(state->step)) : QString();
    answerText->setText((right ? QStringLiteral("Richtig. ") : QStringLiteral("Falsch. ")) + reason);
    showQuestion();
}

// Works in two passes when the button does not yet show the wanted state: the first only flips the
// button, whose signal calls this again, and the second starts or stops the timer.
void StepWindow::setPlaying(bool playing)
{
    if (playButton->isChecked() != playing) {
        playButton->setChecked(playing); // comes back here through toggled
        return;
    }
    if (!playing) {
        playTimer.stop();
        return;
    }
    // At 5 steps a second the timer ticks every 200 ms. At 1000 the rate is held to 30 ticks, one
    // every 33 ms, and playTick takes more steps each time. The spin box's minimum of 1 keeps the
    // divisor above 0.
    const int perSecond = fullSpeed->isChecked() ? framesPerSecond : std::min(speed->value(), framesPerSecond);
    playTimer.start(1000 / perSecond);
}

void StepWindow::playTick()
{
    if (!replay) {
        setPlaying(false);
        return;
    }
    const SearchKind kind = drivenSearch();
    // Playback in the prediction mode goes through stepForward, one step per tick at any speed,
    // and pauses as soon as a question is open.
    if (predict->isChecked()) {
        stepForward();
        if (pending)
            setPlaying(false);
        return;
    }
    std::int64_t step = stepOf(kind);
    const std::int64_t last = lastStep(kind);
    if (fullSpeed->isChecked()) {
        // The engine runs ahead within a part of the frame; the display shows where it got.
        QElapsedTimer frame;
        frame.start();
        TraceCursor &walk = cursor(kind);
        // Half of a frame, 1000 / 30 / 2 = 16 ms, goes to walking and the rest is left for drawing
        // and input. The inner loop reads the clock only once per 4096 steps.
        while (step < last && frame.elapsed() < 1000 / framesPerSecond / 2)
            for (int batch = 0; batch < 4096 && step < last; ++batch)
                walk.at(++step);
    } else {
        // At 1000 steps a second this gives 1000 / 30 = 33 steps per tick. Below 30 the division
        // gives 0, and the tick takes one step at its slower interval.
        step += std::max(1, speed->value() / framesPerSecond);
    }
    goTo(std::min(step, last));
    // Reaching the last counted step ends playback only once the search's full number of steps is
    // known. Until then playback waits there and goes on as the worker adds steps.
    const bool counted = replay->stepCount(kind).has_value();
    if (stepOf(kind) >= last && counted)
        setPlaying(false);
}

// Keeps the status line to a pace that can be followed. A sentence is said at once if the last one
// is old enough; otherwise it waits for the timer, and a newer sentence takes its place.
void StepWindow::tell(const QString &sentence, bool playing)
{
    pendingNotice = sentence;
    if (playing && noticeTimer.isActive())
        return;
    // The clock is not valid before the first notice, which is therefore said without delay.
    if (!sinceNotice.isValid() || sinceNotice.elapsed() >= noticeGapMs) {
        noticeTimer.stop();
        statusLine->say(sentence);
        sinceNotice.start();
    } else if (!noticeTimer.isActive()) {
        // Waits only for what is left of the gap: 200 ms after the last notice the timer runs for
        // 300 ms.
        noticeTimer.start(static_cast<int>(noticeGapMs - sinceNotice.elapsed()));
    }
}

// Fits the slider to the steps counted so far and to the driven search's step. The flag is up
// during the changes, because setting the range or the value makes the slider report a new value.
void StepWindow::refreshSlider()
{
    const std::int64_t last = lastStep(drivenSearch());
    const std::int64_t range = std::clamp<std::int64_t>(last, 0, sliderRange);
    sliderMoving = true;
    slider->setRange(0, static_cast<int>(range));
    // A page is a twentieth of the range, and at least 1 so that it still moves on a short trace.
    slider->setPageStep(static_cast<int>(std::max<std::int64_t>(range / 20, 1)));
    // The reverse of the slider handler's scaling; the test keeps the division from meeting 0.
    if (last > 0)
        slider->setValue(static_cast<int>(static_cast<long double>(stepOf(drivenSearch())) * range / last));
    sliderMoving = false;
    // The cuts' steps: where the pruned search cuts, or where the plain one enters a cut's subtree.
    QList<double> marks;
    // A positive last step also means that a trace is loaded, which makes replay usable here
    // without a test of its own.
    if (last > 0) {
        for (const CutSubtree &cut : replay->comparison().cuts) {
            const std::optional<std::int64_t> at =
                drivenSearch() == SearchKind::Pruned ? cut.prunedStep : cut.plainStep;
            // Marks are shares of the counted steps: a cut at step 50 of 200 lies at 0.25. While
            // the count grows they move to the left, and a cut beyond the last step is left out.
            if (at && *at <= last)
                marks << static_cast<double>(*at) / static_cast<double>(last);
        }
    }
    slider->setMarks(marks);
}

// Redraws everything that depends on the two steps. Both panes are refreshed whichever search is
// driven, while the reason, the code line, the step field, the slider and the log follow the
// driven one.
void StepWindow::refresh()
{
    if (!replay)
        return;
    const int kinds = replay->stock().kindsInUse();
    std::array<const TraceState *, 2> states{};
    for (SearchKind kind : {SearchKind::Plain, SearchKind::Pruned}) {
        const int side = index(kind);
        const TraceState *state = cursor(kind).at(steps[static_cast<std::size_t>(side)]);
        states[static_cast<std::size_t>(side)] = state;
        if (state)
            panes[static_cast<std::size_t>(side)]->showState(*state, steps[static_cast<std::size_t>(side)], kinds,
                                                             fullCount);
    }
    const SearchKind kind = drivenSearch();
    const TraceState *driven = states[static_cast<std::size_t>(index(kind))];
    if (driven) {
        const QString sentence = QString::fromStdString(stepReason(driven->step));
        why->setText(sentence);
        code->setCurrentRow(pseudocodeLine(driven->step.kind));
        const bool playing = playTimer.isActive();
        // During playback only cuts and complete chains are announced; when the search is moved by
        // hand each step is.
        if (!playing || driven->step.kind == StepKind::Cut || driven->step.kind == StepKind::Complete)
            tell(sentence, playing);
    }
    stepField->setText(QString::number(stepOf(kind)));
    refreshSlider();

    // Finds the cut subtree that the plain search is in now. It must have been entered already,
    // and the chain must still hold the cut's kind at the cut's depth: for depth 3 and kind 2 that
    // means chain[3] is 2. If several match, the last one counts; -1 means none.
    int plainCut = -1;
    const TraceState *plain = states[0];
    if (plain) {
        const std::vector<CutSubtree> &cuts = replay->comparison().cuts;
        for (std::size_t cut = 0; cut < cuts.size(); ++cut) {
            const CutSubtree &subtree = cuts[cut];
            if (subtree.plainStep && *subtree.plainStep <= stepOf(SearchKind::Plain)
                && plain->chainLength >= subtree.depth
                && plain->chain[static_cast<std::size_t>(subtree.depth)] == subtree.kind)
                plainCut = static_cast<int>(cut);
        }
    }
    tree->setMarks(states[1] ? states[1]->depth : 0, plainCut, plain ? plain->depth : 0);
    // The tree scrolls only for the pruned search, whose row moves with each step. The margin of
    // three rows' height keeps its surroundings in view.
    if (drivenSearch() == SearchKind::Pruned) {
        const QRect row = tree->prunedRect();
        if (!row.isNull())
            treeScroll->ensureVisible(0, row.center().y(), 0, row.height() * 3);
    }
    refreshLog();
}

// Rebuilds the tree from the chain at the end of the pruned search and from the comparison. It
// needs a loaded trace, and both callers make sure of that.
void StepWindow::refreshTree()
{
    const Comparison comparison = replay->comparison();
    const TraceState *end = cursor(SearchKind::Pruned).at(lastStep(SearchKind::Pruned));
    QList<int> pathKinds;
    int pathCalls = 1;
    if (end) {
        for (int position = 1; position <= end->chainLength; ++position)
            pathKinds << end->chain[static_cast<std::size_t>(position)];
        pathCalls = static_cast<int>(end->counters.calls);
    }
    tree->setTree(pathKinds, pathCalls, comparison.cuts);
    strip->setCalls(comparison.plainCallsPerDepth);
    // The result is not needed: the call brings the cursor back from the end of the search to the
    // step on display.
    cursor(SearchKind::Pruned).at(stepOf(SearchKind::Pruned));
}

// A cursor of its own reads the neighbouring steps, so the display's cursor is not moved. A hidden
// log is not filled, which spares the work at each step; opening it calls this again.
void StepWindow::refreshLog()
{
    if (!log->isVisible() || !replay)
        return;
    const SearchKind kind = drivenSearch();
    TraceCursor reader(*replay, kind);
    const std::int64_t now = stepOf(kind);
    // At step 100 the log runs from 80 to 120. At step 5 it begins at 0 and ends at 25, or earlier
    // where the counted steps end.
    const std::int64_t from = std::max<std::int64_t>(now - logAround, 0);
    log->clear();
    for (std::int64_t step = from; step <= now + logAround; ++step) {
        const TraceState *state = reader.at(step);
        if (!state)
            break;
        log->addItem(stepLine(state->step));
        if (step == now)
            log->setCurrentRow(log->count() - 1);
    }
}

// Writes from the driven search's present step onwards, one line of UTF-8 text per step. From step
// 500 the last line is step 10,499, or an earlier one where the counted steps end. Returns whether
// the file was saved.
bool StepWindow::writeLog(const QString &path)
{
    if (!replay)
        return false;
    const SearchKind kind = drivenSearch();
    TraceCursor reader(*replay, kind);
    QByteArray text;
    for (std::int64_t step = stepOf(kind); step < stepOf(kind) + savedLogSteps; ++step) {
        const TraceState *state = reader.at(step);
        if (!state)
            break;
        text += stepLine(state->step).toUtf8() + '\n';
    }
    return saveBytes(this, path, text);
}

bool StepWindow::writeTree(const QString &path)
{
    if (!replay)
        return false;
    // The picture is taken from the tree widget as it stands, so it matches what the window shows.
    return saveBytes(this, path, tree->svg().toUtf8());
}

void StepWindow::saveLogAs()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Protokoll speichern"), QString(),
                                                      QStringLiteral("Text (*.txt)"));
    // The path is empty when the dialog was cancelled; then nothing is written and no message
    // appears.
    if (!path.isEmpty())
        writeLog(path);
}

void StepWindow::saveTreeAs()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Baum speichern"), QString(), QStringLiteral("SVG (*.svg)"));
    if (!path.isEmpty())
        writeTree(path);
}

// Copies the driven search's partial chain at its present step. The kinds' numbers are parted by
// tabs, so a spreadsheet puts them into neighbouring cells of one row. An empty chain copies an
// empty text.
void StepWindow::copyChain()
{
    if (!replay)
        return;
    const TraceState *state = cursor(drivenSearch()).at(stepOf(drivenSearch()));
    if (!state)
        return;
    QStringList kinds;
    for (int position = 1; position <= state->chainLength; ++position)
        kinds << QString::number(state->chain[static_cast<std::size_t>(position)]);
    QGuiApplication::clipboard()->setText(kinds.join(QLatin1Char('\t')));
}

} // namespace wimpel
