// The report laid out page by page with cairo. The layout runs twice: once to count the
// pages (so that every footer can say "page N of M"), once to write them.
#include "vorbatch/report_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/number_text.h"
#include "common/utf8_text.h"
#include "graphs/draw_plot.h"
#include "graphs/graphs_plot.h"
#include "graphs/vector_canvas.h"

namespace vorbatch {
namespace {

constexpr const char* TextFace = "DejaVu Sans";
constexpr double Margin = 50.0;
constexpr double FooterRoom = 42.0;  // below the body: the footer's two lines
constexpr double BodySize = 8.5;
constexpr double LineHeight = 11.5;

struct PageSize {
  double Width, Height;
};

PageSize SizeOf(Paper paper) {
  return paper == Paper::Letter ? PageSize{612.0, 792.0} : PageSize{595.276, 841.89};
}

// True when every cell of column `c` is a number as the tables print them (digits, point,
// sign, exponent, blanks), so the column is set flush right.
bool NumericColumn(const ReportTable& table, size_t c) {
  for (const std::vector<std::string>& row : table.Rows) {
    if (c >= row.size()) {
      continue;
    }
    for (const char ch : row[c]) {
      if (!(std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == '-' || ch == '+' ||
            ch == 'E' || ch == ' ')) {
        return false;
      }
    }
  }
  return true;
}

// The unit of the y axis of the age plot's panel of distress column `column`.
std::string PanelUnit(int column) {
  switch (column) {
    case 1:
      return "(sum of n/N)";
    case 2:
      return "(%)";
    case 3:
      return "(in./joint)";
    case 4:
      return "(joints/mile)";
    case 5:
      return "(0 to 5)";
    default:
      return "";
  }
}

// The unit of a swept parameter of the range report, by the name the report gives it.
std::string ParameterUnit(const std::string& name) {
  if (name.find("Thickness") != std::string::npos) {
    return "in.";
  }
  if (name.find("Length") != std::string::npos) {
    return "ft";
  }
  if (name.find("Rupture") != std::string::npos || name.find("Modulus") != std::string::npos) {
    return "psi";
  }
  if (name.find("Alpha") != std::string::npos) {
    return "strain/\xf8"
           "F";  // PC code of the degree sign
  }
  if (name.find("Support") != std::string::npos) {
    return "pci";
  }
  return "";
}

// `text` as cairo takes it: UTF-8; bytes that are not (a file name in another encoding) are
// shown as the PC characters of their codes, so that a page never fails on a name.
std::string Printable(const std::string& text) {
  return common::IsWellFormedUtf8(text) ? text : graphs::PageText(text);
}

class Layout {
 public:
  Layout(cairo_t* cairo, PageSize size, const ReportFooter& footer, int pages)
      : cairo_(cairo), size_(size), footer_(footer), pages_(pages) {
    y_ = Margin;
  }

  int Page() const { return page_; }
  double Width() const { return size_.Width - 2.0 * Margin; }

  void Finish() { DrawFooter(); }

  void NewPage() {
    DrawFooter();
    cairo_show_page(cairo_);
    ++page_;
    y_ = Margin;
  }

  void Need(double height) {
    if (y_ + height > size_.Height - Margin - FooterRoom + 10.0 && y_ > Margin) {
      NewPage();
    }
  }

  void Gap(double height) { y_ += height; }

  void Font(bool bold, double size) {
    cairo_select_font_face(cairo_, TextFace, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo_, size);
  }

  double TextWidth(const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cairo_, Printable(text).c_str(), &extents);
    return extents.x_advance;
  }

  void Text(double x, double baseline, const std::string& text) {
    if (text.empty()) {
      return;
    }
    cairo_move_to(cairo_, x, baseline);
    cairo_show_text(cairo_, Printable(text).c_str());
  }

  // `text` parted at blanks into lines no wider than `width` (a word wider than that stands
  // alone on its line).
  std::vector<std::string> Wrap(const std::string& text, double width) {
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find(' ', start);
      if (end == std::string::npos) {
        end = text.size();
      }
      const std::string word = text.substr(start, end - start);
      const std::string tried = line.empty() ? word : line + " " + word;
      if (!line.empty() && TextWidth(tried) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = tried;
      }
      start = end + 1;
    }
    if (!line.empty() || lines.empty()) {
      lines.push_back(line);
    }
    return lines;
  }

  void Paragraph(const std::string& text, bool bold = false, double size = BodySize) {
    cairo_set_source_rgb(cairo_, 0, 0, 0);
    Font(bold, size);
    for (const std::string& line : Wrap(text, Width())) {
      Need(LineHeight);
      Text(Margin, y_ + size, line);
      y_ += size * 1.35;
    }
    y_ += 2.0;
  }

  void Heading(const std::string& text, double size) {
    Need(size * 2.0 + 6.0 * LineHeight);
    y_ += size * 0.6;
    Paragraph(text, true, size);
  }

  void Items(const std::vector<ReportItem>& items) {
    const double labelWidth = 250.0, valueX = Margin + 262.0, valueWidth = 150.0;
    const double unitX = Margin + 420.0;
    for (const ReportItem& item : items) {
      Font(false, BodySize);
      const std::vector<std::string> label = Wrap(item.Label, labelWidth);
      const std::vector<std::string> value = Wrap(item.Value, valueWidth);
      const size_t lines = std::max(label.size(), value.size());
      Need(static_cast<double>(lines) * LineHeight);
      cairo_set_source_rgb(cairo_, 0, 0, 0);
      // The label's lines, then the value's, then the unit: the text reads in that order.
      Font(false, BodySize);
      for (size_t i = 0; i < label.size(); ++i) {
        Text(Margin, y_ + BodySize + static_cast<double>(i) * LineHeight, label[i]);
      }
      Font(true, BodySize);
      for (size_t i = 0; i < value.size(); ++i) {
        Text(valueX, y_ + BodySize + static_cast<double>(i) * LineHeight, value[i]);
      }
      Font(false, BodySize);
      Text(unitX, y_ + BodySize, item.Unit);
      y_ += static_cast<double>(lines) * LineHeight;
    }
    y_ += 3.0;
  }

  void Table(const ReportTable& table, const std::string& caption) {
    const size_t columns = table.Heading.size();
    double size = BodySize;
    std::vector<double> widths(columns, 0.0);
    std::vector<bool> right(columns, false);
    for (int attempt = 0; attempt < 4; ++attempt) {
      std::fill(widths.begin(), widths.end(), 0.0);
      for (size_t c = 0; c < columns; ++c) {
        Font(true, size);
        widths[c] = std::max(widths[c], TextWidth(table.Heading[c]));
        Font(false, size);
        if (c < table.Units.size()) {
          widths[c] = std::max(widths[c], TextWidth(table.Units[c]));
        }
        for (size_t r = 0; r < table.Rows.size(); ++r) {
          if (c < table.Rows[r].size()) {
            Font(r < table.Bold.size() && table.Bold[r], size);
            widths[c] = std::max(widths[c], TextWidth(table.Rows[r][c]));
          }
        }
        widths[c] += 14.0;
        right[c] = NumericColumn(table, c);
      }
      double total = 0.0;
      for (const double w : widths) {
        total += w;
      }
      if (total <= Width()) {
        break;
      }
      size *= Width() / total;
    }
    const double rowHeight = size * 1.32;
    auto headingRows = [&]() {
      cairo_set_source_rgb(cairo_, 0, 0, 0);
      double x = Margin;
      for (size_t c = 0; c < columns; ++c) {
        Font(true, size);
        Cell(x, widths[c], y_ + size, table.Heading[c], right[c]);
        Font(false, size);
        if (c < table.Units.size()) {
          Cell(x, widths[c], y_ + size + rowHeight, table.Units[c], right[c]);
        }
        x += widths[c];
      }
      y_ += 2.0 * rowHeight + 2.0;
      cairo_set_line_width(cairo_, 0.5);
      cairo_move_to(cairo_, Margin, y_ - 1.5);
      cairo_line_to(cairo_, x, y_ - 1.5);
      cairo_stroke(cairo_);
    };
    if (!caption.empty()) {
      Need(4.0 * rowHeight + LineHeight);
      Paragraph(caption, false, BodySize);
    }
    Need(4.0 * rowHeight);
    headingRows();
    for (size_t r = 0; r < table.Rows.size(); ++r) {
      if (y_ + rowHeight > size_.Height - Margin - FooterRoom + 10.0) {
        NewPage();
        headingRows();
      }
      const bool bold = r < table.Bold.size() && table.Bold[r];
      Font(bold, size);
      double x = Margin;
      for (size_t c = 0; c < columns && c < table.Rows[r].size(); ++c) {
        Cell(x, widths[c], y_ + size, table.Rows[r][c], right[c]);
        x += widths[c];
      }
      y_ += rowHeight;
    }
    y_ += 6.0;
  }

  // A picture `pixels` high drawn by `draw` on a vector canvas the width of the page's body.
  void Graph(int pixels, const std::function<void(graphs::VectorCanvas&)>& draw) {
    const double width = Width();
    const double height = width * 0.75;
    Need(height + 4.0);
    cairo_save(cairo_);
    cairo_set_source_rgb(cairo_, 0.4, 0.4, 0.4);
    cairo_set_line_width(cairo_, 0.4);
    cairo_rectangle(cairo_, Margin, y_, width, height);
    cairo_stroke(cairo_);
    cairo_rectangle(cairo_, Margin, y_, width, height);
    cairo_clip(cairo_);
    graphs::VectorCanvas canvas(cairo_, Margin, y_, width, pixels);
    draw(canvas);
    cairo_restore(cairo_);
    y_ += height + 8.0;
  }

 private:
  void Cell(double x, double width, double baseline, const std::string& text, bool right) {
    if (right) {
      Text(x + width - 7.0 - TextWidth(text), baseline, text);
    } else {
      Text(x + 3.0, baseline, text);
    }
  }

  void DrawFooter() {
    cairo_save(cairo_);
    cairo_set_source_rgb(cairo_, 0, 0, 0);
    const double top = size_.Height - Margin - FooterRoom + 16.0;
    cairo_set_line_width(cairo_, 0.4);
    cairo_move_to(cairo_, Margin, top);
    cairo_line_to(cairo_, size_.Width - Margin, top);
    cairo_stroke(cairo_);
    const std::string first = footer_.DesignName + "   modified " + FooterDate(footer_.Modified) +
                              "   SHA-256 " + footer_.Digest;
    const std::string page =
        "page " + std::to_string(page_) + " of " + std::to_string(std::max(pages_, page_));
    double size = 7.0;
    Font(false, size);
    while (size > 4.0 && TextWidth(first) > Width()) {
      size -= 0.25;
      Font(false, size);
    }
    Text(Margin, top + 10.0, first);
    Font(false, 7.0);
    Text(Margin, top + 20.0, footer_.Version);
    Text(size_.Width - Margin - TextWidth(page), top + 20.0, page);
    cairo_restore(cairo_);
  }

  cairo_t* cairo_;
  PageSize size_;
  const ReportFooter& footer_;
  int pages_;
  int page_ = 1;
  double y_;
};

void DrawCaseGraph(graphs::VectorCanvas& canvas, const graphs::AgeResults& results) {
  // The distresses in four panels (damage and cracking side by side for longitudinal
  // results), each with its axis's unit on the row under its title (placed as the title is)
  // and the years under the bottom panels.
  const graphs::AgeLayout layout = graphs::AgePanels(results, 2);
  for (const graphs::AgePanel& panel : layout.Panels) {
    const graphs::PlotDrawing drawing =
        graphs::GraphPanel(layout.Across, layout.Down, panel.I, panel.J, results, panel.Column,
                           panel.Low, panel.High, panel.Title);
    graphs::DrawPlot(canvas, drawing);
    const std::string unit = PanelUnit(panel.Column);
    for (const graphs::PlotText& text : drawing.Texts) {
      if (text.Codes == panel.Title && !unit.empty()) {
        const int centre = text.Column + static_cast<int>(panel.Title.size()) / 2;
        canvas.PrintText(text.Row + 1, centre - static_cast<int>(unit.size()) / 2, text.Colour,
                         unit);
      }
    }
  }
  if (layout.HeaderTexts) {
    for (const graphs::PlotText& text : graphs::AgeHeaderTexts(results)) {
      canvas.PrintText(text.Row, text.Column, text.Colour, text.Codes);
    }
  }
  for (int i = 0; i < layout.Across; ++i) {
    canvas.PrintText(23, 39 * i + 2, 11, i == 0 ? "(years)" : "AGE (years)");
  }
}

void DrawRange(graphs::VectorCanvas& canvas, const graphs::RangeResults& range) {
  const graphs::PlotDrawing drawing = graphs::RangePlot(range);
  graphs::DrawPlot(canvas, drawing);
  // The parameter's unit after its name (row 6, column 5).
  const std::string unit = ParameterUnit(range.ParameterName);
  for (const graphs::PlotText& text : drawing.Texts) {
    if (text.Row == 6 && text.Column == 5 && !unit.empty()) {
      canvas.PrintText(6, 6 + static_cast<int>(text.Codes.size()), 11, "(" + unit + ")");
    }
  }
  canvas.PrintText(28, 41, 11, "(18-kip, log scale)");
}

void Body(Layout& out, const ReportDocument& d) {
  out.Paragraph(d.Title, true, 15.0);
  for (const std::string& line : d.Preamble) {
    out.Paragraph(line);
  }
  out.Heading("Inputs", 12.5);
  for (const ReportGroup& group : d.Inputs) {
    out.Heading(group.Title, 10.0);
    out.Items(group.Items);
    for (size_t t = 0; t < group.Tables.size(); ++t) {
      out.Table(group.Tables[t], t < group.TableCaptions.size() ? group.TableCaptions[t] : "");
    }
  }
  if (!d.StationSentence.empty()) {
    out.Paragraph(d.StationSentence);
  }
  out.Heading(d.Derived.Title, 10.0);
  out.Items(d.Derived.Items);

  out.NewPage();
  out.Heading("Results", 12.5);
  for (const CaseResults& c : d.Cases) {
    out.Heading(c.Title, 10.0);
    out.Table(c.Years, "");
    for (size_t v = 0; v < c.Verdicts.size(); ++v) {
      out.Paragraph(c.Verdicts[v], !c.Passed[v]);
    }
    if (!c.Caution.empty()) {
      out.Paragraph(c.Caution, true);
    }
  }
  if (d.Joint) {
    out.Heading("Joint Analysis: average joint faulting", 10.0);
    if (!d.Joint->Traffic.empty()) {
      out.Paragraph("Traffic: " + d.Joint->Traffic + ".");
    }
    if (!d.Joint->Years.Heading.empty()) {
      out.Table(d.Joint->Years, "");
    }
    if (!d.Joint->Caution.empty()) {
      out.Paragraph(d.Joint->Caution, true);
    }
    if (!d.Joint->Note.empty()) {
      out.Paragraph(d.Joint->Note);
    }
  }
  const double graphRoom = out.Width() * 0.75 + 40.0;  // a heading and the picture under it
  for (const CaseGraph& graph : d.Graphs) {
    if (!graph.NotDrawn.empty()) {
      out.Paragraph(graph.NotDrawn, true);
      continue;
    }
    out.Need(graphRoom);
    out.Heading("Graphs against age: slab case " + std::to_string(graph.SlabCase), 10.0);
    out.Graph(graphs::AgePlotHeight,
              [&](graphs::VectorCanvas& canvas) { DrawCaseGraph(canvas, graph.Results); });
  }
  if (d.Range) {
    out.Need(graphRoom);
    out.Heading("Range analysis: " + d.RangeName, 10.0);
    if (d.Range->NoResult || graphs::RangeHasSingleValue(*d.Range)) {
      out.Paragraph(d.Range->NoResult ? "No graphs are shown: the range report holds no result."
                                      : "Only one value is computed, no graph can be shown.");
    } else {
      out.Graph(graphs::RangePlotHeight,
                [&](graphs::VectorCanvas& canvas) { DrawRange(canvas, *d.Range); });
    }
  }
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  if (closure != nullptr) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  }
  return CAIRO_STATUS_SUCCESS;
}

// Lays the document out on a PDF surface writing into `*bytes` (null: nowhere); the number of
// pages it took.
bool LayOut(const ReportDocument& d, int pages, std::string* bytes, int* used, std::string* error) {
  const PageSize size = SizeOf(d.Size);
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(AppendBytes, bytes, size.Width, size.Height);
  const std::string date = MetadataDate(d.Footer.Modified);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, Printable(d.Title).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, d.Footer.Version.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
  cairo_t* cairo = cairo_create(surface);
  {
    Layout out(cairo, size, d.Footer, pages);
    Body(out, d);
    out.Finish();
    *used = out.Page();
  }
  cairo_destroy(cairo);
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    *error = std::string("the PDF could not be made: ") + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace

bool ReportPdf(const ReportDocument& document, std::string* pdf, std::string* error) {
  int pages = 0;
  if (!LayOut(document, 0, nullptr, &pages, error)) {
    return false;
  }
  std::string bytes;
  int used = 0;
  const bool made = LayOut(document, pages, &bytes, &used, error);
  // No cairo object is left: the font caches are given back.
  graphs::ReleaseFontCaches();
  if (!made) {
    return false;
  }
  *pdf = std::move(bytes);
  return true;
}

std::string FooterDate(std::time_t when) {
  std::tm parts{};
  gmtime_r(&when, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &parts);
  return text;
}

std::string MetadataDate(std::time_t when) {
  std::tm parts{};
  gmtime_r(&when, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace vorbatch
