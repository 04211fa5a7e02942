#pragma once

#include "exercises/KindRegistration.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Runs a kind's file check over a file of the given name and Windows-1250 content, and
// expects exactly the given warnings: each by its line and a part of its message.
inline void ExpectFileWarnings(const KindRegistration& kind, const QString& fileName,
                               const std::string& content,
                               const std::vector<std::pair<int, const char*>>& expected) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.data(), static_cast<qint64>(content.size()));
    file.close();
    const std::vector<ExerciseFileWarning> warnings = kind.CheckFile(path);
    ASSERT_EQ(warnings.size(), expected.size());
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        EXPECT_EQ(warnings[i].Line, expected[i].first);
        EXPECT_NE(warnings[i].Message.find(expected[i].second), std::string::npos)
            << warnings[i].Message;
    }
}
