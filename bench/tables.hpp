// bench-run's output: figures as text, the Markdown tables, the --data lines
// and the progress notes on standard error.
#pragma once

#include <string>
#include <vector>

#include "ladders.hpp"
#include "measure.hpp"
#include "options.hpp"

namespace bench {

std::string seconds_text(double s);
std::string size_text(u64 v);  // with thousands separators
std::string failure_text(const outcome& r, double limit);

// A progress line on standard error.
void note(const std::string& s);

std::string load_average();

// The lines above the main table, and its head.
void print_machine(const options& o);
void print_ladder_head(const options& o);
void print_not_built(const program& p, const char* shape);
// One row of the main table: the new build alone, or beside the old one; also
// its line in the --data file.
void print_size_row(const options& o, const program& p, const char* shape, u64 size, const paired& m);

// The largest size of a shape that finished, and the read-only run on it.
struct largest_row {
    std::string program, shape;
    u64 size = 0;
    paired run;
    measured read;
    bool has_read = false;
};

// The table of CPU time as a multiple of only reading, one row per shape.
void print_largest_rows(const options& o, const std::vector<largest_row>& rows);

// One covering game, timed in CBC beside the program.
struct cbc_row {
    std::string program, shape;
    u64 size = 0;
    measured own, solver;
    std::string objective = "-";  // the optimum CBC reports
    bool solver_timed_out = false;
};

// Writes the game in `file` as a 0-1 programme with the program's crediting
// rule and times `cbc <programme> solve quit` on it, whole process.
cbc_row time_cbc(const options& o, const program& p, const std::string& file);

void print_cbc_rows(const options& o, const std::vector<cbc_row>& rows);

// The lines above the probe table, and its head.
void print_probe_head(const options& o);

}  // namespace bench
