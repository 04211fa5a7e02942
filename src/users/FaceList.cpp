/*
 * Holds the face names read from the face list file, the file line each read name came from, and a
 * fault text that, once set, forbids writing the list back. Parse and Unreadable are the only ways
 * to build a list; Add and RemoveLast change it later, while Find, FileLine, Next and Previous
 * only read it. Names and file lines share positions, so face n sits at index n-1 in both vectors
 * for as long as it was read from the file.
 */
#include "FaceList.h"

#include "shell/TextServices.h"

#include <algorithm>

FaceList FaceList::Parse(const std::vector<std::string>& lines, const std::string& fileName,
                         const RefusalSink& report) {
    FaceList faces;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        std::string name = Trim(lines[index]);
        // Blank and all-space lines are skipped and do not count towards MaxRead, though they
        // still advance the line numbers.
        if (name.empty())
            continue;
        // The check comes before the append, so at most 299 names are kept, and the 300th
        // non-blank line is the one reported, with its own line number.
        if (faces.Count() == MaxRead) {
            faces.m_fault = "spis podobizn ma więcej niż " + std::to_string(MaxRead) +
                            " nazw i nie został wczytany w całości";
            report(ContentError(fileName, static_cast<int>(index) + 1, faces.m_fault));
            break;
        }
        faces.m_names.push_back(std::move(name));
        // Raw index plus one, counting blank lines: a name on the third line after two blank ones
        // records 3.
        faces.m_fileLines.push_back(static_cast<int>(index) + 1);
    }
    return faces;
}

FaceList FaceList::Unreadable(std::string fault) {
    FaceList faces;
    faces.m_fault = std::move(fault);
    return faces;
}

int FaceList::FileLine(int face) const {
    const auto index = static_cast<std::size_t>(face - 1);
    // The face >= 1 test must come first, because face 0 makes face - 1 wrap to a huge size_t
    // index.
    return face >= 1 && index < m_fileLines.size() ? m_fileLines[index] : 0;
}

int FaceList::Find(const std::string& name) const {
    const std::string wanted = UpperAscii(name);
    for (int face = 1; face <= Count(); ++face) {
        if (UpperAscii(Name(face)) == wanted)
            return face;
    }
    return 0;
}

int FaceList::Next(int face) const {
    if (Count() == 0)
        return 0;
    // With 3 faces, Next(3) and Next(0) both give 1 and Next(2) gives 3, so any number out of
    // range restarts at the first face.
    return face >= Count() || face < 1 ? 1 : face + 1;
}

int FaceList::Previous(int face) const {
    if (Count() == 0)
        return 0;
    // With 3 faces, Previous(1) and Previous(0) both give 3.
    return face <= 1 || face > Count() ? Count() : face - 1;
}

int FaceList::Add(const std::string& name) {
    // No file line is recorded, so FileLine answers 0 for the new face.
    m_names.push_back(name);
    return Count();
}

void FaceList::RemoveLast() {
    m_names.pop_back();
    // Needs at least one face. The file lines shrink only when the removed face was one that was
    // read, which keeps the two vectors aligned.
    m_fileLines.resize(std::min(m_fileLines.size(), m_names.size()));
}
