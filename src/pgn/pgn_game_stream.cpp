#include "pgn/pgn_game_stream.h"

#include <algorithm>
#include <string_view>

#include "pgn/pgn_characters.h"

using pgn_chars::EndsWord;
using pgn_chars::IsBlank;
using pgn_chars::IsDigit;
using pgn_chars::IsResult;
using pgn_chars::IsTagNameChar;
using pgn_chars::IsTagSpace;
using pgn_chars::kMaxTagName;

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
  // What the games before the current one took is no longer needed.
  text_.erase(0, gameStart_);
  scan_ -= gameStart_;
  wordStart_ -= std::min(wordStart_, gameStart_);
  gameStart_ = 0;
  block_.resize(blockSize_);
  in_.read(block_.data(), static_cast<std::streamsize>(block_.size()));
  const auto size = static_cast<std::size_t>(in_.gcount());
  // After a failure, the games read whole before it are still given.
  failed_ = in_.bad() || (in_.fail() && !in_.eof());
  const bool last = in_.eof() || failed_;
  notText_ = decoder_.Decode(std::string_view(block_).substr(0, size), last, text_) != TPgnBytesError::None;
  ended_ = in_.eof() && !failed_;
}

void TPgnGameStream::Hand(std::size_t end, TPgnGameText& game) {
  const std::string_view text = std::string_view(text_).substr(gameStart_, end - gameStart_);
  // A game that starts inside a line is read as the whole file's reader reads it there: a '%'
  // first on it escapes nothing.
  game.text.assign(midLine_ ? " " : "");
  game.text.append(text);
  game.firstLine = line_;
  line_ += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  midLine_ = !lineStart_;
  gameStart_ = end;
  inMoves_ = false;
}

std::size_t TPgnGameStream::FindGameEnd() {
  const std::string_view text = text_;
  const auto advance = [&] {
    lineStart_ = text[scan_] == '\n';
    ++scan_;
  };
  // Jumps past the next `close`, or to the end of the text when it is not there yet.
  const auto skipPast = [&](char close) {
    const std::size_t found = text.find(close, scan_);
    if (found == std::string_view::npos) {
      scan_ = text.size();
      lineStart_ = text.back() == '\n';
      return false;
    }
    scan_ = found;
    advance();
    return true;
  };
  while (scan_ < text.size()) {
    const char c = text[scan_];
    switch (state_) {
      case TState::Between:
        if (IsBlank(c)) {
          advance();
        } else if (c == '%' && lineStart_) {
          state_ = TState::EscapedLine;
        } else if (c == '[') {
          if (inMoves_) return scan_;  // the next game's tags: this one had no termination marker
          state_ = TState::TagName;
          nameSize_ = 0;
          advance();
        } else if (c == '{' || c == ';') {
          afterComment_ = TState::Between;
          state_ = c == '{' ? TState::BraceComment : TState::LineComment;
          advance();
        } else {
          inMoves_ = true;
          advance();
          if (c == '*') return scan_;
          if (c == '(') {
            depth_ = 1;
            state_ = TState::Variation;
          } else if (c == '$') {
            state_ = TState::Nag;
          } else if (!EndsWord(c)) {
            wordStart_ = scan_ - 1;
            state_ = TState::Word;
          }
        }
        break;
      case TState::EscapedLine:
        // The line's end is left as a blank, as the reader leaves it.
        if (const std::size_t found = text.find('\n', scan_); found != std::string_view::npos) {
          scan_ = found;
          state_ = TState::Between;
        } else {
          scan_ = text.size();
          lineStart_ = false;
        }
        break;
      case TState::BraceComment:
      case TState::LineComment:
        if (skipPast(state_ == TState::BraceComment ? '}' : '\n')) state_ = afterComment_;
        break;
      case TState::TagName:
        if (IsTagSpace(c) && nameSize_ == 0) {
          advance();
        } else if (IsTagNameChar(c) && nameSize_ < kMaxTagName) {
          ++nameSize_;
          advance();
        } else {
          state_ = TState::TagBeforeValue;
        }
        break;
      case TState::TagBeforeValue:
        if (IsTagSpace(c)) {
          advance();
        } else if (c == '"' && nameSize_ > 0) {
          state_ = TState::TagValue;
          escape_ = false;
          advance();
        } else {
          state_ = TState::BrokenTag;
        }
        break;
      case TState::TagValue:
        if (escape_) {
          escape_ = false;
          if (c == '"' || c == '\\') {
            advance();
            break;
          }
        }
        if (c == '"') {
          state_ = TState::TagAfterValue;
        } else if (c == '\n') {
          state_ = TState::BrokenTag;
          break;
        }
        escape_ = c == '\\';
        advance();
        break;
      case TState::TagAfterValue:
        if (IsTagSpace(c)) {
          advance();
        } else if (c == ']') {
          state_ = TState::Between;
          advance();
        } else {
          state_ = TState::BrokenTag;
        }
        break;
      case TState::BrokenTag:
        if (c == ']' || c == '\n') {
          state_ = TState::Between;
          if (c == ']') advance();
        } else {
          advance();
        }
        break;
      case TState::Variation:
        if (c == '[' && lineStart_) {
          state_ = TState::Between;  // a tag pair: the variation was never closed
        } else if (c == '{' || c == ';') {
          afterComment_ = TState::Variation;
          state_ = c == '{' ? TState::BraceComment : TState::LineComment;
          advance();
        } else {
          depth_ += c == '(' ? 1 : c == ')' ? -1 : 0;
          if (depth_ == 0) state_ = TState::Between;
          advance();
        }
        break;
      case TState::Nag:
        if (IsDigit(c)) {
          advance();
        } else {
          state_ = TState::Between;
        }
        break;
      case TState::Word:
        if (!EndsWord(c)) {
          advance();
          break;
        }
        state_ = TState::Between;
        if (IsResult(text.substr(wordStart_, scan_ - wordStart_))) return scan_;
        break;
    }
  }
  return std::string::npos;
}
