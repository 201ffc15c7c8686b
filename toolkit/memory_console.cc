// The in-memory console of the tests.
#include "toolkit/memory_console.h"

namespace toolkit {

void MemoryConsole::Type(std::string_view text) {
  for (char c : text) {
    keys_.push_back(std::string(1, c));
  }
}

void MemoryConsole::Press(const std::string& key) { keys_.push_back(key); }

std::string MemoryConsole::ReadKey() {
  if (keys_.empty()) {
    ++overruns_;
    return std::string(1, KeyEsc);
  }
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
}

std::string MemoryConsole::ShowPicture(
    const std::function<std::string(const PictureSpace&)>& render) {
  ++pictures_;
  // The picture is rendered before the key is taken, and that key comes from the same queue as
  // typed text, so a script needs one key for each picture or the call counts an overrun.
  lastPicture_ = render(PictureSpace{});
  return ReadKey();
}

}  // namespace toolkit
