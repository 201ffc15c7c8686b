// A console without a terminal, for tests: the cells stay in memory and keys come from a
// script. When the script runs dry, ReadKey returns Esc and counts the overrun, so a
// screen that asks for more keys than a test gave ends instead of hanging.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "toolkit/console.h"

namespace toolkit {

class MemoryConsole : public Console {
 public:
  // Queues keys: each character of `text` is one ordinary key ("\r" is Enter).
  void Type(std::string_view text);
  // Queues one key in PC form (one character, or "\0" and a scan code; see ExtendedKey).
  void Press(const std::string& key);
  // Queues the extended key with `scanCode` (KeyUp, KeyDown, ...).
  void PressExtended(char scanCode) { Press(ExtendedKey(scanCode)); }

  std::string ReadKey() override;

  size_t KeysLeft() const { return keys_.size(); }
  // How many keys were asked for after the script ran dry.
  int Overruns() const { return overruns_; }
  // How many times a child program was handed the terminal.
  int Suspends() const { return suspends_; }
  void Suspend() override { ++suspends_; }
  // Renders the picture for an 80 x 25 window without sixel, keeps its bytes and counts
  // it, then reads the next key.
  std::string ShowPicture(const std::function<std::string(const PictureSpace&)>& render) override;
  int Pictures() const { return pictures_; }
  const std::string& LastPicture() const { return lastPicture_; }

 private:
  std::deque<std::string> keys_;
  int overruns_ = 0;
  int suspends_ = 0;
  int pictures_ = 0;
  std::string lastPicture_;
};

}  // namespace toolkit
