/*
 * Fills a fresh TempTree with the content tree "CD" and the installation "Zelmora" that a Program
 * starts on, painting each picture as a plain one-colour BMP and each sound as a silent WAV. The
 * constructor writes everything, including clips copied from the folder ZELMORA_MINI_CLIPS names,
 * and ends with writeSettings, whose CD= line points at contentRoot(). Tests may then rewrite the
 * settings or remove files before starting a program.
 */
#include "MiniInstallation.h"

#include "SilentWave.h"
#include "guidance/Narrators.h"

#include <QImage>

#include <filesystem>

namespace {

const char* const ButtonFiles[] = {
    "OK",       "Anuluj", "Nowy",  "Wyjscie",  "NastCw", "_Back",   "_Next", "Test",
    "Wybierz",  "_Up",    "_Dn",   "Podreczn", "DobreR", "Sprawdz", "Cwicz", "Info",
    "S_lit",    "Multim", "Biogr", "Tak2",     "Nie2",   "_Back2",  "Find",  "Nast",
    "PodrBac2", "Nowa",   "Play",  "Stop",     "Cofnij",
};

// The main room's button pictures, in the order of its image list.
const char* const MainButtonFiles[] = {
    "Multim", "Ustawie", "Cos", "Cwicz", "Podrecz", "Window", "Wyprac", "OProgr", "TopTen", "Test",
};

// Creates the folders first, since saving a picture does not create them.
void savePicture(const std::filesystem::path& file, QSize size, QRgb colour) {
    std::filesystem::create_directories(file.parent_path());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(QString::fromStdString(file.string()), "BMP");
}

} // namespace

MiniInstallation::MiniInstallation() {
    const auto content = m_tree.path() / "CD";
    savePicture(content / "Back" / "About.bmp", {640, 480}, qRgb(20, 20, 80));
    savePicture(content / "Back" / "Login.bmp", {337, 194}, qRgb(40, 160, 220));
    savePicture(content / "Back" / "Ustawie.bmp", {523, 261}, qRgb(250, 245, 225));
    savePicture(content / "Back" / "Zapyt.bmp", {399, 111}, qRgb(250, 240, 200));
    savePicture(content / "Back" / "Podsum.bmp", {444, 156}, qRgb(230, 250, 210));
    savePicture(content / "Back" / "Poprawne.bmp", {352, 115}, qRgb(250, 220, 180));
    savePicture(content / "Back" / "Poprawn2.bmp", {280, 76}, qRgb(250, 250, 160));
    savePicture(content / "Back" / "A_Dziew.bmp", {331, 436}, qRgb(250, 200, 220));
    savePicture(content / "Back" / "A_Sher.bmp", {319, 303}, qRgb(200, 190, 250));
    savePicture(content / "Back" / "A_Chlop.bmp", {318, 378}, qRgb(190, 230, 250));
    // Each voice goes into a folder named by its comment's first character: a comment "Abc" lands
    // in CD/Koment/A/Abc.wav. front() needs a non-empty name.
    for (const std::string& comment : AllCommentNames())
        m_tree.write("CD/Koment/" + std::string(1, comment.front()) + "/" + comment + ".wav",
                     silentWave(50));
    for (const char* chooser : {"WybCwicz.bmp", "WybTest.bmp", "WybTLit.bmp"})
        savePicture(content / "Back" / chooser, {555, 300}, qRgb(200, 230, 250));
    // The exercise chooser's area switches: coloured when on, grey when off.
    for (const char* area : {"Fleks", "Sklad", "Slowo", "Fonet"}) {
        const auto folder = content / "Ikonki" / "Wybierz2";
        savePicture(folder / (std::string(area) + "A.bmp"), {46, 46}, AreaSwitchOnColour);
        savePicture(folder / (std::string(area) + "B.bmp"), {46, 46}, AreaSwitchOffColour);
    }
    m_tree.write("CD/Sound/klik.wav", silentWave(10));
    savePicture(content / "Back" / "NewLog.bmp", {337, 194}, qRgb(250, 210, 170));
    savePicture(content / "Back" / "ChangeF.bmp", {337, 194}, qRgb(210, 190, 250));
    // Each button is a 99x33 strip of three 33-pixel frames, magenta with a 17x17 square at (8,8)
    // in each. The square's green is 120, 180 and 240 in frames 0, 1 and 2, so frame 2's square
    // spans x 74..90.
    for (const char* name : ButtonFiles) {
        QImage strip(99, 33, QImage::Format_RGB32);
        strip.fill(qRgb(255, 0, 255));
        for (int frame = 0; frame < 3; ++frame) {
            for (int y = 8; y < 25; ++y)
                for (int x = 8; x < 25; ++x)
                    strip.setPixel(frame * 33 + x, y, qRgb(0, 120 + 60 * frame, 0));
        }
        const auto file = content / "Ikonki" / (std::string(name) + ".bmp");
        std::filesystem::create_directories(file.parent_path());
        strip.save(QString::fromStdString(file.string()), "BMP");
    }
    savePicture(content / "Back" / "Main.bmp", {640, 480}, qRgb(250, 225, 190));
    std::filesystem::create_directories(content / "Ikonki" / "Main");
    // The main room's buttons are copies of OK.bmp, so this must follow the loop that paints it.
    // copy_file throws if a target already exists.
    for (const char* name : MainButtonFiles) {
        std::filesystem::copy_file(content / "Ikonki" / "OK.bmp",
                                   content / "Ikonki" / "Main" / (std::string(name) + ".bmp"));
    }
    const auto anims = m_tree.path() / "Zelmora" / "anims";
    std::filesystem::create_directories(anims);
    // Copies every file in that folder; directory_iterator throws if the folder does not exist.
    for (const auto& clip : std::filesystem::directory_iterator(ZELMORA_MINI_CLIPS))
        std::filesystem::copy_file(clip.path(), anims / clip.path().filename());
    m_tree.write("Zelmora/Ravozore/X001_WS.txt", "Dobra rada\r\n");
    m_tree.write("Zelmora/Info/Spacje.txt", "Popraw % zielony tekst.\r\n");
    // Face n takes the name at index n-1 and faceColour(n), and spis.txt lists the names in that
    // order, one per CRLF-ended line.
    const char* const faces[FaceCount] = {"Kot", "Pies", "Mis"};
    std::string faceList;
    for (int face = 1; face <= FaceCount; ++face) {
        const std::string name = faces[face - 1];
        savePicture(m_tree.path() / "Zelmora" / "Facjaty" / (name + ".bmp"), {80, 90},
                    faceColour(face));
        faceList += name + "\r\n";
    }
    m_tree.write("Zelmora/Facjaty/spis.txt", faceList);
    for (const char* list : {"_Spis.txt", "_Wszyst.txt", "_W_1.txt", "_FN_1.txt"})
        m_tree.write(std::string("Zelmora/") + list, "");
    m_tree.write("Zelmora/Autorzy/Autorzy.htm", "<html><body>Zesp\xF3\xB3 Zelmory</body></html>");
    // The first flag, O_Info, is 1 and the other five are 0.
    writeSettings("100000");
}

QRgb MiniInstallation::faceColour(int face) {
    // Green grows by 40 per face: face 1 is (200,40,100) and face 3 is (200,120,100).
    return qRgb(200, 40 * face, 100);
}

QString MiniInstallation::installRoot() const {
    return QString::fromStdString((m_tree.path() / "Zelmora").string()) + "/";
}

QString MiniInstallation::contentRoot() const {
    return QString::fromStdString((m_tree.path() / "CD").string());
}

void MiniInstallation::writeSettings(const std::string& flags) {
    const char* const keys[] = {
        "O_Info=", "O_Info_Wave=", "O_Ravozore_Wave=", "O_Animki=", "O_Intro=", "O_Animki2="};
    // The file is [Main], the CD= line, then one key=flag line per key, all CRLF-ended. "100000"
    // gives O_Info=1 and O_Info_Wave through O_Animki2 all 0.
    std::string text = "[Main]\r\nCD=" + contentRoot().toStdString() + "\r\n";
    for (std::size_t i = 0; i < 6; ++i)
        text += std::string(keys[i]) + flags.at(i) + "\r\n";
    m_tree.write("Zelmora/Dravik.ini", text);
}

void MiniInstallation::remove(const std::string& relative) const {
    // The path is relative to the tree's root, not to installRoot(). A missing file is not an
    // error.
    std::filesystem::remove(m_tree.path() / relative);
}
