/*
 * Builds the screen that shows the best players of the installation on a podium, with a face, a
 * shadowed name and a hidden points total for each shown place. The constructor creates every
 * control once, and ShowRanking fills them from a ranking and the face list. Pointing at a face
 * copies that place's hidden total into two overlapping points labels, and leaving the face or
 * moving over the background clears them. Showing the screen loads its background and pauses the
 * idle service, and hiding it undoes both, so the two events must stay paired.
 */
#include "FrmTopTen.h"

#include "controls/FreshOnMouse.h"
#include "controls/TransparentButton.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/UserMessages.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Index 0 is first place, raised alone at y 86, and the other places stand in one row at y 286.
const QPoint FacePositions[ShownPlaces] = {
    {266, 86}, {48, 286}, {190, 286}, {330, 286}, {474, 286}};
// Each name box sits below its face: 86 + 90 = 176, with the name at 210; 286 + 90 = 376, with the
// names at 412.
const QPoint NamePositions[ShownPlaces] = {
    {264, 210}, {48, 412}, {192, 412}, {332, 412}, {476, 412}};
// Object names of the black copies, lettered A to E rather than numbered.
const char* const ShadowNames[ShownPlaces] = {"name_1A", "name_1B", "name_1C", "name_1D",
                                              "name_1E"};
constexpr QSize FaceSize(80, 90);
constexpr int NameBoxWidth = 81;
constexpr int NameMargin = 2;
// The black copy is drawn 2 pixels right and 2 down of the white name.
const QPoint ShadowOffset(2, 2);

// Bold and 11 pixels high.
QFont NameFont() {
    const QFont font = PixelFont(QStringLiteral("MS Sans Serif"), 11, true);
    return font;
}

// Bold and 15 pixels high, larger than the names.
QFont PointsFont() {
    const QFont font = PixelFont(QStringLiteral("Times New Roman"), 15, true);
    return font;
}

// The parent widget owns the label, and the colour is set through the palette's WindowText role.
// Text is centred across the label and kept at its top, which PlaceName and FitPointsLabel rely
// on.
QLabel* CreateLabel(QWidget* parent, const QString& objectName, const QFont& font,
                    const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// Only placed here; the label gets its size later, from FitPointsLabel.
QLabel* CreatePointsLabel(QWidget* parent, const QString& objectName, QPoint position,
                          const QColor& colour) {
    QLabel* label = CreateLabel(parent, objectName, PointsFont(), colour);
    label->move(position);
    return label;
}

// As tall as its font; measured when the list is first shown, so that the font is loaded
// then rather than while the program starts.
void FitPointsLabel(QLabel* label) {
    // A fixed 85-pixel width, inside which the points are centred.
    label->resize(85, label->fontMetrics().height());
}

// Centres the name in its 81-pixel box. A longer name spreads evenly to both sides rather
// than losing its ends; the places stand far enough apart for the longest name a pupil can
// have.
void PlaceName(QLabel* label, QPoint boxTopLeft, const QString& text) {
    label->setText(text);
    // Example: a name 100 pixels wide gives width max(81, 104) = 104, so the label starts (104 −
    // 81) / 2 = 11 pixels left of the box. A 50-pixel name keeps width 81 and no shift. With an
    // odd surplus, the extra pixel goes to the right.
    const int width =
        std::max(NameBoxWidth, label->fontMetrics().horizontalAdvance(text) + 2 * NameMargin);
    label->setGeometry(boxTopLeft.x() - (width - NameBoxWidth) / 2, boxTopLeft.y(), width,
                       label->fontMetrics().height());
}

} // namespace

// A 640×480 screen that asks before the program quits and closes on Escape.
TTopTenForm::TTopTenForm(const ScreenKit& kit, QWidget* stage)
    : Screen(kit, QSize(640, 480), QuitRule::AskToQuit, stage) {
    SetEscapeCloses(true);
    // Without tracking, Qt sends mouseMoveEvent only while a button is held, and the background
    // clearing depends on these moves.
    setMouseTracking(true);
    for (int place = 0; place < ShownPlaces; ++place) {
        const QString number = QString::number(place + 1);
        auto* face = new TFreshOnMouseImage(this);
        face->setObjectName(QStringLiteral("img_face_") + number);
        face->setGeometry(QRect(FacePositions[place], FaceSize));
        face->setScaledContents(true);
        // `place` is captured by value, so each face shows its own place's points.
        connect(face, &TFreshOnMouse::mouseEntered, this, [this, place] { ShowPoints(place); });
        connect(face, &TFreshOnMouse::mouseLeft, this, &TTopTenForm::ClearPoints);
        img_face[place] = face;
        // The black copy first, so that the white name lies over it.
        nameShadow[place] =
            CreateLabel(this, QLatin1String(ShadowNames[place]), NameFont(), Qt::black);
        name[place] = CreateLabel(this, QStringLiteral("name_") + number, NameFont(), Qt::white);
        // The totals are never shown; they only hold each place's points as text for ShowPoints to
        // copy.
        total[place] = new QLabel(this);
        total[place]->setObjectName(QStringLiteral("total_") + number);
        total[place]->hide();
    }
    // Label2 is created first, silver and one pixel down and right, so that the white Label1
    // created after it lies on top.
    Label2 = CreatePointsLabel(this, QStringLiteral("Label2"), {446, 38}, QColor(192, 192, 192));
    Label1 = CreatePointsLabel(this, QStringLiteral("Label1"), {445, 37}, Qt::white);
    btn_Zakoncz =
        CreateStandardButton(this, &kit.icons, QPoint(580, 412), 3, QStringLiteral("Wyjście"));
    // The button closes the screen, and hideEvent then runs its cleanup.
    connect(btn_Zakoncz, &TTransparentButton::clicked, this, &TTopTenForm::close);
}

void TTopTenForm::ShowRanking(const std::vector<RankedPlayer>& ranking,
                              const std::vector<std::string>& faceNames) {
    // Clears points left over from an earlier showing.
    ClearPoints();
    for (std::size_t place = 0; place < ShownPlaces; ++place) {
        // at() throws std::out_of_range if the ranking has fewer entries than there are places.
        const RankedPlayer& player = ranking.at(place);
        // Player names are stored as Windows-1250 bytes.
        const QString text = FromCp1250(player.Name);
        PlaceName(name[place], NamePositions[place], text);
        // Same text and the same width rule, so the shadow is as wide as the name and stays
        // exactly 2 pixels off it.
        PlaceName(nameShadow[place], NamePositions[place] + ShadowOffset, text);
        total[place]->setText(QString::number(player.Points));
        // A face that cannot be found or loaded gives an empty pixmap, which leaves the picture
        // blank.
        img_face[place]->setPixmap(FacePicture(player.Face, faceNames));
    }
}

QPixmap TTopTenForm::FacePicture(int face, const std::vector<std::string>& faceNames) {
    // Face numbers count from 1: face 3 in a list of four names picks faceNames[2]. Zero, a
    // negative number or a number past the list's size is reported.
    if (face < 1 || face > static_cast<int>(faceNames.size())) {
        Paths().Messages().showMessage(
            QStringLiteral("Nie ma podobizny nr %1 w spisie podobizn.").arg(face));
        return {};
    }
    const QString path =
        ResolvePath(Paths().InstallRoot(),
                    "\\facjaty\\" + faceNames[static_cast<std::size_t>(face - 1)] + ".bmp");
    const QImage picture = LoadPicture(path);
    // A failed load is reported, but the null image still becomes an empty pixmap rather than an
    // error.
    if (picture.isNull())
        Paths().Messages().showMessage(QStringLiteral("Nie można wczytać obrazka „%1”.").arg(path));
    return QPixmap::fromImage(picture);
}

void TTopTenForm::ShowPoints(int place) {
    // `place` comes from the face's connection, so it always lies within the arrays.
    const QString points = total[static_cast<std::size_t>(place)]->text();
    Label1->setText(points);
    Label2->setText(points);
}

void TTopTenForm::ClearPoints() {
    Label1->clear();
    Label2->clear();
}

// The points labels are sized here, on first showing, rather than in the constructor. The idle
// service is stopped while the screen is up and restarted in hideEvent.
void TTopTenForm::showEvent(QShowEvent* event) {
    FitPointsLabel(Label1);
    FitPointsLabel(Label2);
    m_kit.services.IdleStop();
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\TopTen.bmp")));
    Screen::showEvent(event);
}

void TTopTenForm::hideEvent(QHideEvent* event) {
    // The background is released when the screen hides and loaded again on the next show.
    ClearBackground();
    m_kit.services.IdleRestart();
    Screen::hideEvent(event);
}

// The points go when the mouse moves over the background, should the face's leaving have gone
// unreported; moves over a face or a name stay with that control.
void TTopTenForm::mouseMoveEvent(QMouseEvent* event) {
    // The empty check keeps ordinary background moves from clearing labels that are already clear.
    if (!Label1->text().isEmpty())
        ClearPoints();
    Screen::mouseMoveEvent(event);
}
