// The window "Suche Schritt für Schritt": both searches on one stock, side by side, walked
// step by step, played, scrubbed or predicted, with the tree of cuts and the step log. It
// reads the main window's stock into a trace of its own and never writes the main window.
#pragma once

#include "searchtrace/search_trace.h"
#include "searchtrace/trace_cursor.h"
#include "stepwindow/prediction.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace wimpel {

class CountField;
class CurrentKindStyle;
class KindStyle;
class CutTree;
class DepthStrip;
class MarkSlider;
class SearchPane;
class StatusLine;
class StringGrid;
class TraceCounting;

class StepWindow : public QWidget {
    Q_OBJECT

public:
    // Reads the stock from the main window's stock table and count field, which must outlive
    // it, and draws the kinds in the main window's colours, also when they change.
    StepWindow(const StringGrid &stockTable, const CountField &countField, const CurrentKindStyle &kindStyle,
               QWidget *parent = nullptr);
    ~StepWindow() override;

    // "Bestand übernehmen": the main window's stock again. A stock that fails to read or has
    // too many pennants is reported as "Lösung" reports it, and the replay shown stays.
    void takeStock();
    void showStock(const StockModel &stock);
    // The calls that a count of the plain search may take (1.000.000.000 unless set).
    void setCallBudget(std::int64_t budget);

    // What the window shows, for the tests and for screen readers.
    const SearchTrace *trace() const { return replay.get(); }
    SearchKind drivenSearch() const;
    void setDrivenSearch(SearchKind kind);
    std::int64_t stepOf(SearchKind kind) const;
    bool isCounting() const;
    int correctPredictions() const { return rightAnswers; }
    int predictions() const { return questionsAsked; }

    // The controls, each also a key of the window.
    void stepForward();
    void stepBack();
    void finishCall();
    void toNextCut();
    void toNextReturn();
    void toEnd();
    void toBeginning();
    void goTo(std::int64_t step);
    // Answers the pending prediction: a kind, 0 for none, or for the look-ahead 1 for yes.
    void answer(std::int32_t answer);
    // The cut's subtree's first step, in the plain search.
    void jumpToCut(int cut);

    bool writeLog(const QString &path);
    bool writeTree(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void buildKeys();
    void useKindStyle(const KindStyle &style);
    void load(std::unique_ptr<SearchTrace> trace);
    void startCounting();
    void countingFinished();
    void showProgress();
    // "Abbrechen" while counting, "Weiterzählen" once the learner stopped it.
    void showCountButton(bool goOn, bool enabled);
    void refresh();
    void refreshTree();
    void refreshLog();
    void refreshSlider();
    void tell(const QString &sentence, bool playing);
    void askOrStep();
    void setPlaying(bool playing);
    void playTick();
    std::int64_t lastStep(SearchKind kind) const;
    TraceCursor &cursor(SearchKind kind);
    int index(SearchKind kind) const { return kind == SearchKind::Plain ? 0 : 1; }
    void showQuestion();
    void saveLogAs();
    void saveTreeAs();
    void copyChain();

    const StringGrid &stockTable;
    const CountField &countField;
    std::int64_t callBudget = 1'000'000'000;
    std::unique_ptr<SearchTrace> replay;
    std::array<std::unique_ptr<TraceCursor>, 2> cursors;
    std::unique_ptr<TraceCursor> lookingAhead; // reads ahead for the predictions
    std::array<std::int64_t, 2> steps{0, 0};
    std::int32_t fullCount = 1;
    TraceCounting *counting;
    std::optional<Question> pending;
    int rightAnswers = 0;
    int questionsAsked = 0;

    QTimer playTimer;
    QTimer progressTimer;
    QTimer noticeTimer;
    QElapsedTimer sinceNotice;
    QString pendingNotice;
    bool sliderMoving = false;
    bool countAgainWhenShown = false;

    QLabel *stockLabel;
    QComboBox *examples;
    QProgressBar *progress;
    QLabel *progressText;
    QPushButton *cancelButton;
    std::array<SearchPane *, 2> panes;
    QRadioButton *drivePlain;
    QRadioButton *drivePruned;
    QListWidget *code;
    QCheckBox *showCode;
    QLabel *why;
    CutTree *tree;
    QScrollArea *treeScroll;
    DepthStrip *strip;
    QPushButton *playButton;
    QSpinBox *speed;
    QCheckBox *fullSpeed;
    MarkSlider *slider;
    QLineEdit *stepField;
    QCheckBox *predict;
    QWidget *questionBox;
    QLabel *questionText;
    QList<QPushButton *> kindAnswers;
    QPushButton *noneAnswer;
    QPushButton *yesAnswer;
    QPushButton *noAnswer;
    QLabel *answerText;
    QLabel *tally;
    QCheckBox *showLog;
    QListWidget *log;
    StatusLine *statusLine;
};

} // namespace wimpel
