// The film's Edit Format Info dialog: the five print flags as check boxes.
#pragma once

#include <cstdint>

#include "forms/form_window.h"

class TFilm;

class TFilmFormatDialog : public TFormWindow {
 public:
  static constexpr int kWidth = 35;
  static constexpr int kHeight = 11;

  // The boxes edit `printFlags` when the dialog runs.
  explicit TFilmFormatDialog(std::uint16_t& printFlags);
};

// Runs the dialog on the film's print flags; changed flags are stored and mark the film changed.
void EditFilmFormat(TFilm& film);
