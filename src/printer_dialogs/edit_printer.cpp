/*
 * Lets the user edit the current printer record in a form and writes the result to the printer
 * database. EditPrinter works on a copy: Of turns the record into form text and numbers, the
 * form's fields point into that buffer, and Into brings the values back only after Okay. The
 * database's record is replaced only when the copy then differs from it. While the form runs,
 * FieldValid holds the numeric fields to their ranges.
 */
#include "printer_dialogs/edit_printer.h"

#include <algorithm>
#include <optional>

#include "framework/message_box.h"
#include "printer_dialogs/printer_file_errors.h"
#include "printers/printer_codes.h"
#include "util/text.h"

namespace {

// The labels of the code fields, one a row from row 3, in the order of the form.
constexpr std::array<const char*, TPrinterEditBuffer::kCodeCount> kCodeLabels = {
    "Print 10 cpi   : ", "Print 12 cpi   : ", "Print 17 cpi   : ", "Print  6 lpi   : ", "Print  8 lpi   : ",
    "Print 12 lpi   : ", "Printer Set-Up : ", "Printer Reset  : ", "Graphics - pt1 : ", "Graphics - pt2 : ",
    "Graphics - pt3 : ", "Graphics - pt4 : ", "Grx Pix - Up   : ", "Grx Pix - Down : ", "Grx Pix - Left : ",
    "Grx Pix - Rght : ", "Form Feed      : ",
};
// The 17 codes take rows 3 to 19, and the area fields follow on rows 20 and 21; another code would
// run into them.
constexpr int kFirstCodeRow = 3;
// The codes are edited 25 characters at a time, up to 100 (25 bytes as "#nnn" each).
constexpr int kCodeFieldWidth = 25;
constexpr int kNameLength = 50;

// Calls `action(i, code)` for the record's codes in the order of the form's code fields.
template <class Printer, class Action>
void ForEachCode(Printer& printer, Action&& action) {
  // The index i ties a code to its label and its buffer entry, so this order must match
  // kCodeLabels line by line. A swap here would show and store a code under the wrong label.
  std::size_t i = 0;
  const auto each = [&](auto& code) { action(i++, code); };
  each(printer.Pitch10);
  each(printer.Pitch12);
  each(printer.Pitch17);
  each(printer.Spacing6);
  each(printer.Spacing8);
  each(printer.Spacing12);
  each(printer.SetUp);
  each(printer.Reset);
  each(printer.Graphics1);
  each(printer.Graphics2);
  each(printer.Graphics3);
  each(printer.Graphics4);
  each(printer.PixUp);
  each(printer.PixDown);
  each(printer.PixLeft);
  each(printer.PixRight);
  each(printer.FormFeed);
}

}  // namespace

TPrinterEditBuffer TPrinterEditBuffer::Of(const TPrinterInfo& printer) {
  TPrinterEditBuffer buffer;
  buffer.name = printer.Name.View();
  ForEachCode(printer, [&](std::size_t i, const auto& code) { buffer.codes[i] = CodeToText(code.View()); });
  buffer.areaWidth = printer.AreaWidth;
  buffer.areaLength = printer.AreaLength;
  buffer.dpiH = printer.DpiH;
  buffer.dpiV = printer.DpiV;
  buffer.raster = printer.RasterStyle != 0;
  return buffer;
}

void TPrinterEditBuffer::Into(TPrinterInfo& printer) const {
  printer.Name = name.View();
  // Each code is converted with its own capacity, since the edit text has one length for all of
  // them.
  ForEachCode(printer, [&](std::size_t i, auto& code) { code = TextToCode(codes[i].View(), code.Capacity()); });
  printer.AreaWidth = areaWidth;
  printer.AreaLength = areaLength;
  printer.DpiH = dpiH;
  printer.DpiV = dpiV;
  // The form knows the style only as yes or no, so a nonzero value such as 2 comes back as 1.
  printer.RasterStyle = raster ? 1 : 0;
}

TEditPrinterForm::TEditPrinterForm(TPrinterEditBuffer& buffer)
    : TFormWindow(80, 23, -1, -1, "Edit Printer Information", 0) {
  AddLabeledTextField(3, 1, "Printer Name   : ", &buffer.name, kNameLength, kNameLength, "");
  for (std::size_t i = 0; i < TPrinterEditBuffer::kCodeCount; ++i) {
    AddLabeledTextField(3, kFirstCodeRow + static_cast<int>(i), kCodeLabels[i], &buffer.codes[i], kCodeFieldWidth,
                        static_cast<int>(TPrinterEditBuffer::kCodeTextLength), "");
  }
  AddRangedField(3, 20, "Area Wid (in.) : ", &buffer.areaWidth, 10, 4, "", kAreaInchesRange);
  AddRangedField(3, 21, "Area Len (in.) : ", &buffer.areaLength, 10, 4, "", kAreaInchesRange);
  AddLabeledLogicalField(53, 3, "Is Raster Style : ", &buffer.raster, "Y");
  AddRangedField(53, 5, "dpi (H)   : ", &buffer.dpiH, 5, 0, "99999", kDpiRange);
  AddRangedField(53, 6, "dpi (V)   : ", &buffer.dpiV, 5, 0, "99999", kDpiRange);
  // Okay comes before Cancel in the focus order, so that Enter through the form ends on Okay.
  AddButton(65, 20, "  ~O~kay  ", cmOK);
  AddButton(51, 20, " ~C~ancel ", cmCancel);
}

void TEditPrinterForm::AddRangedField(int x, int y, std::string_view label, TReal48* data, int width, int decimals,
                                      std::string_view picture, const TNumberRange& range) {
  TNumberField* field = AddLabeledNumberField(x, y, label, data, width, decimals, picture);
  // The message name is the label up to its colon, trimmed: "dpi (H)   : " becomes "dpi (H)".
  ranged_.push_back({field, Trim(label.substr(0, label.find(':'))), range});
}

// Fields that were not added through AddRangedField pass at once. A ranged field fails when its
// content gives no number or lies outside its range, and the message then names the field, the
// value and the range.
bool TEditPrinterForm::FieldValid(TView* field) {
  const auto ranged = std::find_if(ranged_.begin(), ranged_.end(),
                                   [field](const TRangedField& r) { return r.field == field; });
  if (ranged == ranged_.end()) return true;
  const std::optional<double> value = ranged->field->DataNumber();
  if (value && ranged->range.Contains(*value)) return true;
  MessageBox(OutOfRangeText(ranged->name, Trim(ranged->field->FormatValue()), ranged->range) + ".",
             mfError | mfOKButton);
  return false;
}

void EditPrinter(TPrinterDatabase& database) {
  TPrinterInfo copy = database.Current();
  TPrinterEditBuffer buffer = TPrinterEditBuffer::Of(copy);
  {
    // The form keeps pointers into buffer, so buffer is declared outside this block and outlives
    // it. The block also destroys the form before a message box below opens.
    TEditPrinterForm form(buffer);
    if (form.Run() == cmOK) buffer.Into(copy);
  }
  // Cancel ends up here too, because the copy was never touched; so does Okay when the values
  // convert back to the same record.
  if (copy == database.Current()) {
    MessageBox("No changes mage to :\r" + copy.Name.Str(), mfInformation | mfOKButton);
    database.SetModified(false);
    return;
  }
  // The edited record goes in before WriteCurrent is called, which is given no record of its own.
  database.Current() = copy;
  // Marked as modified first, so that a write that fails leaves the change pending.
  database.SetModified(true);
  ShowPrinterFileError({database.FileName(), database.WriteCurrent()});
}
