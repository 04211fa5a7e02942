#pragma once

#include "TestProgram.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>

// The smallest spaces exercise (one line, one gap) and a descriptor that shows it over the plain
// background: for tests that need an exercise on show and care little which.
inline constexpr const char* PlainSpacjeExercise = "Ile linii: 1\r\n"
                                                   "Ala *$niema*kota.*nie ma*\r\n";
inline constexpr const char* PlainSpacjeDescriptor =
    "Polecenie:20,20,500,MS Sans Serif,10,Popraw.\r\n"
    "Ramka:30,120,500,300\r\n"
    "Tlo:tlo01\r\n"
    "Obrazki:   aaa\r\n"
    "Nieuzywany\r\n"
    "Dobre rady: 0\r\n"
    "R: Spacje\r\n";

// Paints the plain background "tlo01" of an area folder ("1_FL", …) of the content tree, which
// every exercise descriptor of the kind screens' tests names.
inline void WritePlainBackground(const TempTree& tree, const std::string& area) {
    QImage background(640, 480, QImage::Format_RGB32);
    background.fill(qRgb(250, 250, 230));
    const std::filesystem::path folder = tree.path() / "CD" / area;
    std::filesystem::create_directories(folder);
    background.save(QString::fromStdString((folder / "tlo01.bmp").string()), "BMP");
}

// Creates and starts the program, then starts the exercise of catalogue entry 1 from its
// descriptor below InstallRoot; on failure says what the program showed.
inline ::testing::AssertionResult StartFirstEntry(TestProgram& test, const QString& descriptor) {
    if (!test.CreateAndStart())
        return ::testing::AssertionFailure() << test.messages.shown.join('\n').toStdString();
    test.program.Running().CurrentEntry = 1;
    test.program.Running().TestPosition = 0;
    if (!test.program.StartExercise(descriptor))
        return ::testing::AssertionFailure() << test.messages.shown.join('\n').toStdString();
    return ::testing::AssertionSuccess();
}
