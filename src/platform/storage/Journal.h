#pragma once

#include <string>
#include <vector>

/// Several files that reach the disk together. Each is written beside its place first; a small journal that names them
/// then marks the moment from which they count as written, and is removed once every one is in its place. A kill at any
/// moment thus leaves all of them old or, once the next start has called FinishWrites, all of them new.
namespace platform {

struct FileWrite {
    std::string path;  ///< in the folder of the journal
    std::string content;
};

/// Throws a WriteError, with every file as it was, if the disk refuses any of them.
void WriteTogether(const std::string& journal, const std::vector<FileWrite>& files);
/// Puts in their places the files of a journal that a kill interrupted. A journal that was not complete yet names
/// nothing: those files were never written. Never throws; says in the log what it cannot do.
void FinishWrites(const std::string& journal);

/// For trials of what a kill leaves: the process kills itself just before its `count`-th move of a file into its
/// place, counted from this call (1 for the next). 0 stops that.
void KillBeforeRename(int count);
/// How many files this process has moved into their places.
int RenamesMade();
/// Moves a written file into its place, as every write of the store does.
bool RenameIntoPlace(const std::string& from, const std::string& to);

}  // namespace platform
