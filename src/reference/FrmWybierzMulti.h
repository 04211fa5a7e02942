#pragma once

#include "navigation/ReferenceLists.h"
#include "reference/WordSearchScreen.h"

#include <QList>
#include <QPixmap>

class TFindMultimForm;
class TMultimediaForm;
class TSKDrawList2;
class TTransparentButton;
struct MultimediaList;

// What the multimedia chooser lists and opens into.
struct MultimediaData {
    const std::vector<MultimediaIndexRow>& index;
    MultimediaList& multimedia;
    // The row pictures all choosers share, painted when the first chooser needs them.
    QList<QPixmap>& rowIcons;
};

// The multimedia chooser: every page of the multimedia index by its title, in the index's
// order, with a picture for picture pages and one for sound pages; the word search; opening
// the chosen page alone in the viewer. Escape, "Wyjście" or another screen taking over close it.
class TWybierzMultiForm : public Screen, public SearchableList {
    Q_OBJECT

public:
    TWybierzMultiForm(const ScreenKit& kit, const MultimediaData& data, TMultimediaForm& viewer,
                      QWidget* stage);

    void SetSearchWindow(TFindMultimForm* search) { m_search = search; }

    // Lists every title, selects the first row and shows the chooser modally; returns once it
    // has closed.
    void Open();

    // The hint of a row under the mouse: its title when the list is too narrow for it, else
    // none.
    QString RowHint(int row) const;

    // SearchableList
    int RowCount() const override { return static_cast<int>(m_data.index.size()); }
    const std::string& RowText(int row) const override {
        return m_data.index[static_cast<std::size_t>(row)].Title;
    }
    void SelectRow(int row) override;
    int TopRow() const override;
    // The selected page alone in the viewer, shown modally.
    void OpenSelectedRow() override;

    TSKDrawList2* ListBox1;
    TTransparentButton* btn_Wybierz;
    TTransparentButton* btn_Nast;
    TTransparentButton* btn_zamknij;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void ActiveChanged(bool active) override;

private:
    const MultimediaData& m_data;
    TMultimediaForm& m_viewer;
    TFindMultimForm* m_search = nullptr;
    // A screen the chooser opened itself lies above it: the chooser stays.
    bool m_childOpen = false;

    void FillList();
    void OpenSearch();
};
