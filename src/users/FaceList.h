#pragma once

#include "shell/ContentError.h"

#include <string>
#include <vector>

// The faces pupils choose from: the names in Facjaty\spis.txt, each shown from
// "\facjaty\" + name + ".bmp". Faces are numbered from 1 in list order. Names are Windows-1250
// bytes.
class FaceList {
public:
    // The lines read from the file. Faces added from disk stop there too: one more would be
    // written and then refused at the next start, and the pupil wearing it would lose it.
    static constexpr int MaxRead = 299;

    // The non-blank lines of spis.txt, trimmed, in file order. A face beyond MaxRead is handed
    // to `report` and ends the reading; the list is then never written back, so the file keeps
    // the faces it was not read with.
    static FaceList Parse(const std::vector<std::string>& lines, const std::string& fileName,
                          const RefusalSink& report);
    // A list whose file could not be read: no faces, never written back. `fault` says why.
    static FaceList Unreadable(std::string fault);

    int Count() const { return static_cast<int>(m_names.size()); }
    // 1-based.
    const std::string& Name(int face) const {
        return m_names.at(static_cast<std::size_t>(face - 1));
    }
    bool Contains(int face) const { return face >= 1 && face <= Count(); }
    // The line of spis.txt a face was read from; 0 for a face added since.
    int FileLine(int face) const;
    // The first face of that name, compared without regard to ASCII letter case as the file
    // names are; 0 when there is none.
    int Find(const std::string& name) const;

    // Browsing: the face after and before `face`, wrapping round at both ends; with no faces, 0.
    int Next(int face) const;
    int Previous(int face) const;

    // Whether the list may be written back; when not, why not (a text to show).
    bool Writable() const { return m_fault.empty(); }
    const std::string& Fault() const { return m_fault; }
    bool Full() const { return Count() >= MaxRead; }
    // Appends a face and answers its number.
    int Add(const std::string& name);
    void RemoveLast();
    // The file's lines: one name per line.
    const std::vector<std::string>& Names() const { return m_names; }

private:
    std::vector<std::string> m_names;
    std::vector<int> m_fileLines; // of the faces read, in order
    std::string m_fault;
};
