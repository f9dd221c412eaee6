// Printing to a real CUPS queue. The test starts a cupsd of its own: its
// configuration, spool, cache, logs and socket lie in a temporary folder,
// and a cups-pdf queue writes the printed PDF into that folder. cupsd runs
// in a mount namespace of its own where those folders stand in for
// /etc/cups, /var/spool/cups, /var/cache/cups, /var/log/cups and
// /var/spool/cups-pdf, so that cups-pdf reads the test's cups-pdf.conf and
// everything keeps to the paths the system's confinement of cupsd allows;
// the system's own CUPS is neither used nor changed. That needs root (and
// Debian's cups and printer-driver-cups-pdf); elsewhere the test is skipped.
//
// The desktop program prints in a child process of this test program that
// is told the socket in CUPS_SERVER: the CUPS library takes its server once
// per process. The child prints the same job into a PDF file as well, to
// compare with what the queue made.

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include "print_fixture.h"
#include "ui/print/printer_list.h"

namespace solmon::ui {
namespace {

using testing::PdfPages;
using testing::PrintControls;
using testing::Poppler;
using testing::PrintTest;

constexpr const char* kQueue = "SolmonPDF";
// Set for the child: the queue to print to and the PDF file of the same job.
constexpr const char* kQueueVariable = "SOLMON_TEST_CUPS_QUEUE";
constexpr const char* kReferenceVariable = "SOLMON_TEST_CUPS_REFERENCE";

struct Outcome {
  bool ok = false;
  QString output;
};

// Runs a program to its end (at most `seconds`): whether it exited with 0,
// and what it wrote.
Outcome RunProgram(const QString& program, const QStringList& args, int seconds = 30,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(environment);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  const bool ended = p.waitForFinished(seconds * 1000);
  if (!ended) {
    p.kill();
    p.waitForFinished();
  }
  return {ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
          QString::fromUtf8(p.readAll()) + (ended ? "" : "\n(stopped after " + QString::number(seconds) + " s)")};
}

QString Program(const QString& name) {
  return QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
}

// Asks `done` every 200 ms for at most `seconds`; whether it said yes.
bool WaitFor(const std::function<bool()>& done, int seconds) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > seconds * 1000) return false;
    QThread::msleep(200);
  }
  return true;
}

constexpr const char* kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

// The folders of the system the test's cupsd sees its own in place of.
const char* const kBound[][2] = {{"etc", "/etc/cups"},
                                 {"spool", "/var/spool/cups"},
                                 {"cache", "/var/cache/cups"},
                                 {"log", "/var/log/cups"},
                                 {"pdf", "/var/spool/cups-pdf"}};

// A cupsd of the test's own under `root`, stopped when it goes.
class OwnCupsd {
 public:
  // Why the test's cupsd cannot run here; empty when it can.
  static QString Unavailable() {
    if (geteuid() != 0)
      return "printing to a CUPS queue of the test's own needs root (cupsd runs the cups-pdf backend as root "
             "and its folders are mounted in a namespace of its own); run the tests as root to include it";
    for (const char* program : {"cupsd", "lpadmin", "lpstat", "unshare", "mount"})
      if (Program(program).isEmpty()) return QString(program) + " is missing (Debian packages cups, util-linux)";
    if (!QFile::exists("/usr/lib/cups/backend/cups-pdf") || !QFile::exists(kPpd))
      return "the cups-pdf backend or its PPD is missing (Debian package printer-driver-cups-pdf)";
    for (const auto& bound : kBound)
      if (!QDir(bound[1]).exists()) return QString(bound[1]) + " is missing (Debian packages cups, printer-driver-cups-pdf)";
    if (const Outcome o = RunProgram(Program("unshare"), {"--mount", "--propagation", "private", "true"}); !o.ok)
      return "no mount namespace can be made here: " + o.output.trimmed();
    return {};
  }

  explicit OwnCupsd(const QString& root) : root_(root) {}
  ~OwnCupsd() {
    if (cupsd_.state() == QProcess::NotRunning) return;
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(20000)) {
      cupsd_.kill();
      cupsd_.waitForFinished();
    }
  }
  OwnCupsd(const OwnCupsd&) = delete;
  OwnCupsd& operator=(const OwnCupsd&) = delete;

  QString Socket() const { return root_ + "/run/cups.sock"; }
  // Where cups-pdf writes (its Out folder).
  QString Printed() const { return root_ + "/pdf/printed"; }
  // What went wrong, for a failure's message.
  QString Logs() {
    QString logs = QString::fromUtf8(cupsd_.readAll());
    for (const char* log : {"/log/error_log", "/log/cups-pdf-SolmonPDF_log"}) {
      QFile f(root_ + log);
      if (f.open(QIODevice::ReadOnly)) logs += "\n" + QString(log) + ":\n" + QString::fromUtf8(f.readAll().right(4000));
    }
    return logs;
  }

  // Writes the configuration and starts cupsd; false when it cannot be
  // written or cupsd is not ready within 30 s.
  bool Start() {
    for (const char* folder : {"etc/ppd", "spool", "cache", "log", "pdf", "run"})
      if (!QDir().mkpath(root_ + "/" + folder)) return false;
    const bool written =
        Write("etc/cupsd.conf",
              "Listen " + Socket() +
                  "\nLogLevel info\nBrowsing No\nWebInterface No\n"
                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n") &&
        Write("etc/cups-files.conf",
              "StateDir " + root_ + "/run\nPrintcap " + root_ + "/run/printcap\nSystemGroup root\n") &&
        Write("etc/cups-pdf.conf", "Out /var/spool/cups-pdf/printed\n");
    if (!written) return false;
    QString mounts;
    for (const auto& bound : kBound) mounts += QString("mount --bind \"$1/%1\" %2; ").arg(bound[0], bound[1]);
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // A test that is killed takes its cupsd with it.
    cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    cupsd_.start(Program("unshare"), {"--mount", "--propagation", "private", "--", "sh", "-c",
                                      "set -e; " + mounts + "exec cupsd -f", "sh", root_});
    if (!cupsd_.waitForStarted()) return false;
    // lpstat says so, with status 0 either way.
    const auto ready = [this] {
      return RunProgram(Program("lpstat"), {"-h", Socket(), "-r"}).output.trimmed() == "scheduler is running";
    };
    return WaitFor([&] { return cupsd_.state() == QProcess::NotRunning || ready(); }, 30) &&
           cupsd_.state() == QProcess::Running;
  }

  // A cups-pdf queue, the default one. Its PostScript goes through
  // pdftocairo, which keeps the text readable.
  Outcome AddPdfQueue() {
    return RunProgram(Program("lpadmin"), {"-h", Socket(), "-p", kQueue, "-v", "cups-pdf:/", "-E", "-P", kPpd, "-o",
                                           "pdftops-renderer-default=pdftocairo"});
  }
  Outcome MakeDefault() { return RunProgram(Program("lpadmin"), {"-h", Socket(), "-d", kQueue}); }

  // Whether every job completed within 60 s.
  bool JobsDone() {
    const auto list = [this](const char* which) {
      return RunProgram(Program("lpstat"), {"-h", Socket(), "-W", which, "-o", kQueue}).output.trimmed();
    };
    return WaitFor([&] { return list("not-completed").isEmpty() && !list("completed").isEmpty(); }, 60);
  }

 private:
  bool Write(const QString& name, const QString& text) {
    QFile f(root_ + "/" + name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
  }

  QString root_;
  QProcess cupsd_;
};

class PrintCupsTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    printers = SystemPrinters;  // the child's system is the test's cupsd
  }

  void Tick(TPrintDlg& d) { PrintTest::Tick(d, {"SysPar", "ColPar", "EconPar", "Solution", "WeatherBox"}); }

  // The child: the sheets, the thermal report and the weather table
  // printed to the queue through the print dialog, then into a PDF file.
  void PrintAsTheChild() {
    const QString queue = qEnvironmentVariable(kQueueVariable);
    Start();
    Main().Run(Command::Calculate);
    InDialog(false, [&](TPrintDlg& d) {
      const PrintControls c(d);
      ASSERT_EQ(c.Destination->currentText(), queue) << "the default printer is chosen";
      Tick(d);
      c.OKBtn->click();
    });
    EXPECT_TRUE(prompts.messages.empty()) << prompts.messages.front();
    PdfFileDevice reference(qEnvironmentVariable(kReferenceVariable), Dialog().Printer().pageLayout());
    TPrintDlg& d = Dialog();
    d.FormActivate();
    Tick(d);
    EXPECT_EQ(d.PrintTo(reference), PrintOutcome::Printed);
  }
};

TEST_F(PrintCupsTest, AJobPrintsThroughACupsQueue) {
  if (qEnvironmentVariableIsSet(kQueueVariable)) return PrintAsTheChild();
  if (const QString why = OwnCupsd::Unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  // The filters run as the user lp and reach the socket through this folder.
  QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  OwnCupsd cups(root.path());
  ASSERT_TRUE(cups.Start()) << "cupsd did not start: " << cups.Logs().toStdString();
  for (const Outcome& o : {cups.AddPdfQueue(), cups.MakeDefault()}) ASSERT_TRUE(o.ok) << o.output.toStdString();

  QProcessEnvironment child = QProcessEnvironment::systemEnvironment();
  child.insert("CUPS_SERVER", cups.Socket());
  child.insert(kQueueVariable, kQueue);
  const QString reference = root.path() + "/reference.pdf";
  child.insert(kReferenceVariable, reference);
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  const Outcome printed = RunProgram(QCoreApplication::applicationFilePath(),
                                     {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())},
                                     180, child);
  ASSERT_TRUE(printed.ok) << "the desktop program's side:\n" << printed.output.toStdString();
  ASSERT_TRUE(cups.JobsDone()) << cups.Logs().toStdString();

  const QStringList made = QDir(cups.Printed()).entryList({"*.pdf"}, QDir::Files);
  ASSERT_EQ(made.size(), 1) << cups.Logs().toStdString();
  const QString pdf = cups.Printed() + "/" + made.front();
  const auto pages = [](const QString& file) {
    const QRegularExpressionMatch m = QRegularExpression(R"(Pages:\s+(\d+))").match(Poppler("pdfinfo", {file}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
  };
  EXPECT_EQ(pages(pdf), pages(reference));
  EXPECT_GE(pages(pdf), 2);
  const QString text = PdfPages(pdf).join("");
  const QString degrees = seed.UnitSystem == 0 ? QString::fromUtf8("[\u00B0C-days]") : QString::fromUtf8("[\u00B0F-days]");
  for (const QString& expected : {QString("File:"), QString("Solmon Ver. 5.80"), QString("Year"),
                                  QString("Weather data for MADISON WI"), degrees})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " is not in what the queue printed:\n"
                                         << text.toStdString();
}

}  // namespace
}  // namespace solmon::ui
