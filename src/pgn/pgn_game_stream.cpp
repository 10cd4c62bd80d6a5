#include "pgn/pgn_game_stream.h"

#include <algorithm>
#include <string_view>

#include "pgn/pgn_reader.h"

namespace {

constexpr std::string_view kBlanks = " \t\n\r\f\v";

}  // namespace

TPgnStreamStatus TPgnGameStream::Next(TPgnGameText& game) {
  while (true) {
    if (notText_) return TPgnStreamStatus::NotText;
    if (const std::size_t end = FindGameEnd(); end != std::string::npos) {
      Hand(end, game);
      return TPgnStreamStatus::Game;
    }
    if (ended_) {
      if (gameStart_ == text_.size()) return TPgnStreamStatus::End;
      Hand(text_.size(), game);
      return TPgnStreamStatus::Game;
    }
    if (failed_) return TPgnStreamStatus::ReadFailed;
    ReadBlock();
  }
}

void TPgnGameStream::ReadBlock() {
  // What the games before the current one took is no longer needed, but for the character before
  // a game that starts inside a line.
  const std::size_t kept = midLine_ ? 1 : 0;
  text_.erase(0, gameStart_ - kept);
  gameStart_ = kept;
  // A game longer than a block is read on in ever larger blocks, so that it is read again only a
  // few times however long it is.
  const std::size_t gameSize = text_.size() - gameStart_;
  block_.resize(gameSize > kBlockSize ? gameSize : blockSize_);
  in_.read(block_.data(), static_cast<std::streamsize>(block_.size()));
  const auto size = static_cast<std::size_t>(in_.gcount());
  // After a failure, the games read whole before it are still given.
  failed_ = in_.bad() || (in_.fail() && !in_.eof());
  const bool last = in_.eof() || failed_;
  notText_ = decoder_.Decode(std::string_view(block_).substr(0, size), last, text_) != TPgnBytesError::None;
  ended_ = in_.eof() && !failed_;
}

std::string_view TPgnGameStream::GameText() {
  if (!midLine_) return std::string_view(text_).substr(gameStart_);
  // The reader reads a game that starts inside a line as the whole file's reader reads it there:
  // a '%' first on it escapes nothing. The character before it was the last game's; a blank
  // stands in for it.
  text_[gameStart_ - 1] = ' ';
  return std::string_view(text_).substr(gameStart_ - 1);
}

std::size_t TPgnGameStream::FindGameEnd() {
  const std::string_view text = GameText();
  TPgnReader reader(text);
  TPgnGame game;
  if (!reader.Next(game)) return std::string::npos;
  const std::size_t end = game.offset + game.length;
  // A game is whole once something follows its end: the character that ends its termination
  // marker, or the tag pair of the next game. Without one, more text may still belong to it.
  const bool whole = game.result.empty() ? text.find_first_not_of(kBlanks, end) != std::string_view::npos
                                         : end < text.size();
  if (!whole) return std::string::npos;
  return end + static_cast<std::size_t>(text.data() - text_.data());
}

void TPgnGameStream::Hand(std::size_t end, TPgnGameText& game) {
  const std::string_view whole = GameText();
  const std::size_t start = static_cast<std::size_t>(whole.data() - text_.data());
  const std::string_view text = whole.substr(0, end - start);
  game.text.assign(text);
  game.firstLine = line_;
  line_ += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  midLine_ = !text.empty() && text.back() != '\n';
  gameStart_ = end;
}
