#pragma once
// The pointer file: 2886 words, always read and written whole. Words 1..2884 are the index slot
// table, 2885 the entry count, 2886 the highest entry number.

#include <string>
#include <string_view>

#include "app/video_file.h"

namespace store {

struct Program;

inline constexpr int kCountWord = kSlots + 1;
inline constexpr int kHighestWord = kSlots + 2;
inline constexpr int kPointerWords = kHighestWord;
inline constexpr int kPointerBytes = kPointerWords * 2;

std::string pointer_bytes(const VideoFile& file);
// Takes the slot table and counters from the bytes. A short file reads as zeros; a slot or
// counter outside 0..32767 (nonsense in this layout) reads as 0.
void load_pointer_bytes(VideoFile& file, std::string_view bytes);

// Writes the slot table and the two counters ("write" with the pointer file's name): the words
// that changed since the file was last read or saved, else the whole of it.
int save_counters(Program& app);
// After the pointer file was written another way: the next save writes it whole.
void forget_pointer_image(VideoFile& file);
// Reads them when a file is opened ("read" with the entry file's name); the chain cache of the
// previous contents is forgotten.
int read_pointer_file(Program& app);

}  // namespace store
