#pragma once

#include "reference/DictionaryChooser.h"
#include "reference/WordSearchScreen.h"
#include "shell/Screen.h"

#include <QList>
#include <QPixmap>

#include <array>

class TFindSlowForm;
class TFreshOnMouse;
class TFreshOnMouseImage;
class TS_Universal2Form;
class TSKDrawList2;
class TTransparentButton;
struct DictionaryPageList;
struct MultimediaList;

// What the dictionary chooser lists and opens into.
struct DictionaryData {
    const std::vector<std::string>& index;
    DictionaryPageList& pages;
    MultimediaList& multimedia;
    // The row pictures all choosers share, painted when the first chooser needs them.
    QList<QPixmap>& rowIcons;
};

// The dictionary chooser: the titles of the dictionaries switched on, in one alphabetical list
// with each dictionary's picture, four switches, the word search, and opening the chosen
// entry in the page screen. The switches and the list stay as the pupil left them.
class TWybierzCosForm : public Screen, public SearchableList {
    Q_OBJECT

public:
    TWybierzCosForm(const ScreenKit& kit, const DictionaryData& data, TS_Universal2Form& pageScreen,
                    QWidget* stage);

    void SetSearchWindow(TFindSlowForm* search) { m_search = search; }

    // Shows the chooser modally; returns once it has closed.
    void Open();

    // Opens the entry of the selected row in the page screen; nothing without a selection.
    void OpenDictionaryEntry();
    // Turns a dictionary on or off and lists again.
    void ToggleDictionary(DictionaryId dictionary);
    // Lists the titles of the dictionaries switched on.
    void RebuildList();

    const std::vector<DictionaryRow>& Rows() const { return m_rows; }
    const DictionarySwitches& Switches() const { return m_switches; }
    // SearchableList
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    const std::string& RowText(int row) const override {
        return m_rows[static_cast<std::size_t>(row)].Text;
    }
    void SelectRow(int row) override;
    int TopRow() const override;
    void OpenSelectedRow() override { OpenDictionaryEntry(); }
    // The hint of a row under the mouse: its title when the list is too narrow for it, else
    // none.
    QString RowHint(int row) const;

    TSKDrawList2* ListBox1;
    TFreshOnMouseImage* Img_Biogr;
    TFreshOnMouseImage* img_Rady;
    TFreshOnMouseImage* img_SGram;
    TFreshOnMouseImage* Img_SLit;
    TFreshOnMouse* Label3;
    TFreshOnMouse* Label4;
    TFreshOnMouse* Label5;
    TFreshOnMouse* Label6;
    TTransparentButton* btn_Wybierz;
    TTransparentButton* btn_Nast;
    TTransparentButton* btn_zamknij;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const DictionaryData& m_data;
    TS_Universal2Form& m_pageScreen;
    TFindSlowForm* m_search = nullptr;
    DictionarySwitches m_switches;
    std::vector<DictionaryRow> m_rows;
    bool m_listed = false;

    TFreshOnMouseImage* SwitchImage(DictionaryId dictionary) const;
    TFreshOnMouse* SwitchLabel(DictionaryId dictionary) const;
    void ShowSwitch(DictionaryId dictionary);
};
