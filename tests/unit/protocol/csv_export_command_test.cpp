/*
 * Runs the CSV export command inside the test process on temporary files and checks its exit code,
 * its two output streams and the files it leaves. No exit code means that the arguments are not
 * for the export, 0 is success, 1 a file that cannot be used and 2 wrong use. The CSV goes to the
 * output stream unless a path is given, while the summary and the failures go to the error stream.
 * The fixture writes the protocol anew before each test.
 */
#include "core/protocol/csv_export_command.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "support/captured_output.h"
#include "support/temp_files.h"

namespace kronvik {
namespace {

using testing_files::Contents;
using testing_files::ReadBytes;
using testing_files::StdioFile;
using testing_files::TempDir;
using testing_files::WriteBytes;

// One run with a lap and a stop, which gives two rows. The note is the one line counted as
// skipped; the empty line before it is not counted.
const std::string kProtocol =
    "START 1 = 10:15:00 = Mo. 03.06.2024\r\nLAP 1 = 5,123\r\nSTOP: = 9,000\r\n\r\n"
    "a note\r\n";
// Times with a decimal comma are quoted because the comma also separates the fields. The duration
// is the time since the event before: 9,000 - 5,123 = 3,877.
const std::string kCsv =
    "Run,Date,Start time,Mode,Event,Number,Time,Time (ms),Duration,Duration (ms)\r\n"
    "1,Mo. 03.06.2024,10:15:00,count-up,lap,1,\"5,123\",5123,\"5,123\",5123\r\n"
    "1,Mo. 03.06.2024,10:15:00,count-up,stop,,\"9,000\",9000,\"3,877\",3877\r\n";

class CsvExportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(m_protocol, kProtocol); }

  std::optional<int> Run(const std::vector<std::string>& arguments) {
    return RunCsvExportCommand(arguments, m_out.get(), m_err.get());
  }
  std::string Out() { return Contents(m_out.get()); }
  std::string Err() { return Contents(m_err.get()); }

  TempDir m_dir;
  // Needs m_dir, so it has to be declared after it.
  std::string m_protocol = m_dir.File("Protocol.txt");
  StdioFile m_out{std::tmpfile()};
  StdioFile m_err{std::tmpfile()};
};

TEST_F(CsvExportCommandTest, OtherArgumentsAreLeftToTheWindow) {
  // The last case shows that --export-csv counts only as the first argument.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{}, {"/A2"}, {"/D7", "--export-csv", "x"}}) {
    EXPECT_EQ(Run(arguments), std::nullopt);
  }
  EXPECT_EQ(Out() + Err(), "");
}

TEST_F(CsvExportCommandTest, WritesToStandardOutputOrTheFileAndTellsWhatItSkipped) {
  EXPECT_EQ(Run({"--export-csv", m_protocol}), 0);
  EXPECT_EQ(Out(), kCsv);
  const std::string summary = "1 run(s) exported as 2 row(s); 1 line(s) skipped";
  EXPECT_NE(Err().find(summary), std::string::npos) << Err();

  const std::string output = m_dir.File("out.csv");
  WriteBytes(output, "an older export that is longer than the new one ...........................");
  EXPECT_EQ(Run({"--export-csv", m_protocol, output}), 0);
  EXPECT_EQ(ReadBytes(output), kCsv);
}

TEST_F(CsvExportCommandTest, WrongUseAndFailuresEndWithAMessageAndAnExitCode) {
  const std::string missing = m_dir.File("missing.txt");
  // The same file under another path, which a mere comparison of the two path strings would miss.
  std::filesystem::create_symlink(m_protocol, m_dir.File("link.txt"));
  // A pipe without a writer, or without a reader, would hold the open for good.
  const std::string pipe = m_dir.File("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  struct Failure {
    std::vector<std::string> arguments;
    int code;
    std::string message;
  };
  // The messages are fragments to be found in the error output, not the whole of it. Opening
  // /dev/full works and only the writing fails, so that case covers errors that show up after the
  // open. The pipe as output has no reader; a non-blocking open then fails with ENXIO, whose text
  // starts with "No such".
  const Failure k_failures[] = {
      {{"--export-csv"}, 2, "Usage: kronvik --export-csv PROTOCOL [OUTPUT]"},
      {{"--export-csv", m_protocol, "a.csv", "b.csv"}, 2, "Usage:"},
      {{"--export-csv", missing},
       1,
       "Cannot read the protocol file \"" + missing + "\": No such file or directory"},
      {{"--export-csv", m_dir.File("")}, 1, "Cannot read the protocol file"},
      {{"--export-csv", pipe},
       1,
       "Cannot read the protocol file \"" + pipe + "\": It is not a regular file"},
      {{"--export-csv", pipe, m_dir.File("out.csv")}, 1, "It is not a regular file"},
      {{"--export-csv", m_protocol, m_dir.File("no/such/dir.csv")}, 1, "Cannot write the CSV file"},
      {{"--export-csv", m_protocol, "/dev/full"}, 1, "Cannot write the CSV file \"/dev/full\""},
      {{"--export-csv", m_protocol, pipe},
       1,
       "Cannot write the CSV file \"" + pipe + "\": No such"},
      // Writing the export over the protocol file would lose every run in it.
      {{"--export-csv", m_protocol, m_protocol}, 1, "is the protocol file itself"},
      {{"--export-csv", m_protocol, m_dir.File("link.txt")}, 1, "is the protocol file itself"},
  };
  for (const Failure& f : k_failures) {
    SCOPED_TRACE(::testing::PrintToString(f.arguments));
    // A new error stream for each case, or a message left by an earlier one could satisfy the
    // search. The output stream is kept, so the check after the loop covers all cases at once.
    m_err.reset(std::tmpfile());
    EXPECT_EQ(Run(f.arguments), f.code);
    EXPECT_NE(Err().find(f.message), std::string::npos) << Err();
  }
  EXPECT_EQ(Out(), "");
  EXPECT_EQ(ReadBytes(m_protocol), kProtocol);
}

TEST_F(CsvExportCommandTest, StandardOutputIntoTheProtocolFileIsRefused) {
  // As "kronvik --export-csv Protocol.txt >> Protocol.txt" would have it.
  m_out.reset(std::fopen(m_protocol.c_str(), "ab"));
  // No output path is given here, so the clash can only be found from the file behind the stream,
  // not from the arguments.
  EXPECT_EQ(Run({"--export-csv", m_protocol}), 1);
  EXPECT_NE(Err().find("is the protocol file itself"), std::string::npos) << Err();
  // Closing the stream flushes it, so that anything written by mistake would be in the file before
  // it is compared. Out() must not be called after this.
  m_out.reset();
  EXPECT_EQ(ReadBytes(m_protocol), kProtocol);
}

}  // namespace
}  // namespace kronvik
