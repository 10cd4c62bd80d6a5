// EditPrinter and the "Edit Printer Information" form: the database's current record with its
// codes in the code text notation ("#027E"), written back when the user changed it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_window.h"
#include "printers/printer_database.h"
#include "printers/printer_info.h"
#include "printers/printer_ranges.h"
#include "util/pstring.h"
#include "util/real48.h"

// The form's variables: the name, the 17 codes as texts in the order of the form (Form Feed
// last), the reals and the raster flag.
struct TPrinterEditBuffer {
  static constexpr std::size_t kCodeCount = 17;
  static constexpr std::size_t kCodeTextLength = 100;

  TPString<50> name;
  std::array<TPString<kCodeTextLength>, kCodeCount> codes;
  TReal48 areaWidth{};
  TReal48 areaLength{};
  TReal48 dpiH{};
  TReal48 dpiV{};
  bool raster = false;

  static TPrinterEditBuffer Of(const TPrinterInfo& printer);
  // Puts the edited values into `printer`: each code read from its text and cut to its field's
  // maximum. Flags stay as they are.
  void Into(TPrinterInfo& printer) const;
};

// 80 x 23, centred, with a label and a field per value and the Cancel and Okay buttons. The areas
// and resolutions are checked against their ranges (printers/printer_ranges.h) when the focus
// leaves their field and on OK: a number outside is named in an error box, with its range, and
// its field keeps the focus.
class TEditPrinterForm : public TFormWindow {
 public:
  explicit TEditPrinterForm(TPrinterEditBuffer& buffer);

  bool FieldValid(TView* field) override;

 private:
  struct TRangedField {
    TNumberField* field;
    std::string name;  // its label without the " : "
    TNumberRange range;
  };

  void AddRangedField(int x, int y, std::string_view label, TReal48* data, int width, int decimals,
                      std::string_view picture, const TNumberRange& range);

  std::vector<TRangedField> ranged_;
};

// Runs the form on the database's current record. A record the user changed becomes the current
// record and is written; otherwise "No changes mage to :" and the name are shown and nothing is
// written. A write that fails is shown, and the change stays pending in the database's buffer.
void EditPrinter(TPrinterDatabase& database);
