// The Debian package as built: unpacked into a temporary root, it holds every
// program, page and example; every program there writes its page's example
// output; every page there renders without a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness.hpp"
#include "readme_tables.hpp"

namespace {

namespace fs = std::filesystem;

// Unpacks the package once for the whole suite and lets the tests look into that one tree. The
// fixture keeps the temporary root, in_root() maps an installed path into it, and page_text()
// gives a page uncompressed. The work is done by dpkg-deb, gzip, groff and man, so these must be
// on the machine; ended_well() judges their runs and describe() words the failures. The test of
// the control fields asks the package file itself instead of the tree.
const std::vector<manual::page_row> rows = {
#include "pages.inc"
};

const std::string doc_dir = "/usr/share/doc/" PACKAGE_NAME;

std::string describe(const harness::result& r) {
    return "exit " + std::to_string(r.exit_code) + ", signal " + std::to_string(r.signal) +
           ", stderr: " + harness::show(r.err);
}

// Says nothing of stderr: a caller that wants silence tests r.err as well.
bool ended_well(const harness::result& r) { return r.exit_code == 0 && r.signal == 0 && !r.timed_out; }

class package : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string dir = (fs::temp_directory_path() / "package-test-XXXXXX").string();
        // mkdtemp() writes the final name over the six X's in place, hence the writable buffer.
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        // Set only once the directory exists, and before unpacking, so a failed dpkg-deb still
        // leaves a root for the teardown to remove.
        root_ = dir;
        const harness::result r = harness::run_command({"dpkg-deb", "-x", PACKAGE_FILE, root_}, "");
        ASSERT_TRUE(ended_well(r)) << "dpkg-deb -x " << PACKAGE_FILE << ": " << describe(r);
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        // An empty root_ means no directory was made. The error_code overload keeps a failed
        // removal from throwing.
        if (!root_.empty()) fs::remove_all(root_, ignored);
    }

    // Joined as strings, so `path` must start with a slash; fs::path's / operator would drop the
    // root before an absolute path.
    static std::string in_root(const std::string& path) { return root_ + path; }

    // The installed page of `program`, uncompressed.
    static std::string page_text(const std::string& program) {
        const harness::result r =
            harness::run_command({"gzip", "-dc", in_root("/usr/share/man/man1/" + program + ".1.gz")}, "");
        // An ASSERT cannot be used in a function that returns a value, so after a failure the
        // caller still gets whatever gzip wrote.
        EXPECT_TRUE(ended_well(r)) << program << ": gzip -dc: " << describe(r);
        return r.out;
    }

    static std::string root_;
};

std::string package::root_;

TEST_F(package, holds_every_program_page_and_example_and_the_documents) {
    for (const manual::page_row& row : rows) {
        const std::string p = row.program;
        const fs::path program = in_root("/usr/bin/" + p);
        EXPECT_TRUE(fs::is_regular_file(program)) << program;
        EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none) << program;
        EXPECT_TRUE(fs::is_regular_file(in_root("/usr/share/man/man1/" + p + ".1.gz"))) << p;
        EXPECT_TRUE(fs::is_regular_file(in_root(doc_dir + "/examples/" + p + ".in"))) << p;
    }
    for (const char* file : {"README.md", "copyright", "changelog.gz"})
        EXPECT_TRUE(fs::is_regular_file(in_root(doc_dir + "/" + file))) << file;
    std::size_t programs = 0;
    // Each regular file adds 1 and a directory 0. The loop above has looked for every program by
    // name, so with distinct names an equal count leaves no room for a stray file.
    for (const auto& entry : fs::directory_iterator(in_root("/usr/bin"))) programs += entry.is_regular_file();
    EXPECT_EQ(programs, rows.size()) << "/usr/bin holds other files than the programs";
}

TEST_F(package, every_program_writes_its_page_s_example_output) {
    for (const manual::page_row& row : rows) {
        const std::string p = row.program;
        SCOPED_TRACE(p);
        const manual::page page = manual::parse_page(page_text(p));
        const std::string example = manual::read_file(in_root(doc_dir + "/examples/" + p + ".in"));
        EXPECT_EQ(manual::example_input(page), example) << "the page shows another input than its example file";
        // The input is the installed example file, the expected bytes come from the installed
        // page; the check above ties the two together.
        const harness::result r = harness::run_command({in_root("/usr/bin/" + p)}, example);
        EXPECT_TRUE(ended_well(r) && r.err.empty()) << describe(r);
        EXPECT_EQ(harness::show(r.out), harness::show(manual::example_output(page)));
    }
}

TEST_F(package, every_page_renders_without_a_warning) {
    const fs::path plain = root_ + "/pages";
    fs::create_directories(plain);
    for (const manual::page_row& row : rows) {
        const std::string p = row.program;
        SCOPED_TRACE(p);
        const std::string text = page_text(p);
        const harness::result groff = harness::run_command({"groff", "-ww", "-man", "-Tutf8"}, text);
        // Warnings go to stderr and need not change the exit status, so stderr must be empty too.
        EXPECT_TRUE(ended_well(groff) && groff.err.empty()) << "groff -ww: " << describe(groff);
        // With -l, man takes the given file instead of searching for an installed page of that
        // name.
        const harness::result man =
            harness::run_command({"man", "--warnings=w", "-l", in_root("/usr/share/man/man1/" + p + ".1.gz")}, "");
        EXPECT_TRUE(ended_well(man) && man.err.empty()) << "man -l: " << describe(man);
        // Catches a run that ends well and silently but renders nothing.
        EXPECT_NE(man.out.find("EXIT STATUS"), std::string::npos) << "man -l shows no page";
    }
}

TEST_F(package, control_fields_name_the_version_and_the_computed_dependencies) {
    // Asked for several fields, dpkg-deb prints each with its name, which the searches below rely
    // on.
    const harness::result r = harness::run_command({"dpkg-deb", "-f", PACKAGE_FILE, "Package", "Version", "Depends"}, "");
    ASSERT_TRUE(ended_well(r)) << describe(r);
    EXPECT_NE(r.out.find("Package: " PACKAGE_NAME "\n"), std::string::npos) << r.out;
    // The closing line break makes the match exact: an expected 1.2 is not found in "Version:
    // 1.20".
    EXPECT_NE(r.out.find("Version: " PACKAGE_VERSION "\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("libc6"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("libstdc++6"), std::string::npos) << r.out;
}

}  // namespace
