#pragma once

#include "reference/Handbook.h"
#include "shell/Screen.h"

#include <functional>
#include <string>
#include <vector>

class ExerciseCatalogue;
class PageMenu;
class PageViewer;
class TSGramForm;
class TTransparentButton;

// What the handbook opens beside itself; the program fills these in.
struct HandbookDoors {
    // The dictionary chooser, modally.
    std::function<void()> openDictionaries;
    // The exercise chooser in its page mode, with these catalogue entries.
    std::function<void(const std::vector<int>&)> openPageExercises;
    // Ravozore's advice panel at the first of these advice pages.
    std::function<void(const std::vector<std::string>&)> showAdvice;
};

// The handbook: linked grammar pages in the page viewer, with its own back history, the
// exercises and tests of the page on show, the page's advice, the dictionaries and the font
// and print menu. Opened from the main room at the start page ("Wyjście" first returns there),
// or from an exercise at that exercise's page ("Powrót" closes at once).
class TPodrecznikForm : public Screen {
    Q_OBJECT

public:
    TPodrecznikForm(const ScreenKit& kit, const ExerciseCatalogue& catalogue, HandbookDoors doors,
                    QWidget* stage);

    void SetGrammarScreen(TSGramForm* screen) { m_grammar = screen; }

    // From the main room: a fresh history at the start page, shown modelessly.
    void OpenHandbookAtStart();
    // From an exercise: the page the catalogue names for the entry of that name; false, and
    // nothing shown, when no entry has the name or its page cannot be loaded.
    bool OpenHandbookAtPage(const std::string& entryName);

    // Loads a page of the handbook folder (the history is the caller's); false when missing.
    bool LoadHandbookPage(const std::string& address);

    // The chooser reports the exercise it starts: the handbook remembers its area.
    void ExerciseStarted(const std::string& entryName);

    HandbookHistory& History() { return m_history; }
    HandbookArea Area() const { return m_area; }
    // The entries "Ćwiczenia" offers on the page on show.
    const std::vector<int>& PageExercises() const { return m_pageExercises; }
    // The advice names the page on show declares.
    const std::vector<std::string>& PageAdvice() const { return m_pageAdvice; }
    // Opened from the main room, where the chooser closes after starting an exercise.
    bool OpenedFromRoom() const { return m_fromRoom; }

    void btn_backClick();
    void btn_KoniecClick();
    void Button1Click();

    PageViewer* FrameViewer1;
    TTransparentButton* btn_back;
    TTransparentButton* btn_next;
    TTransparentButton* Button1;
    TTransparentButton* btn_Ravozore;
    TTransparentButton* btn_SLit;
    TTransparentButton* btn_Koniec;
    PageMenu* PopupMenu1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const ExerciseCatalogue& m_catalogue;
    // Kept apart from the running exercise's advice, which the pupil goes back to.
    std::vector<std::string> m_pageAdvice;
    HandbookDoors m_doors;
    TSGramForm* m_grammar = nullptr;
    HandbookHistory m_history;
    HandbookArea m_area = HandbookArea::None;
    std::vector<int> m_pageExercises;
    bool m_fromRoom = false;
    QString m_fileBefore;
    bool m_scriptSeen = false;

    void LinkClicked(const QString& address);
    void ScriptFound(const QString& text);
    void ListPageExercises();
    void ShowAndFocus();
};
