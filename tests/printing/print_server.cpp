/*
 * Runs a private cupsd for the tests. The constructor points the CUPS library and the command-line
 * tools at a socket in the temporary folder, writes the two configuration files, starts the daemon
 * and then adds the queues, in this order because lpadmin talks to the running server. Jobs are
 * read back in two ways: jobs() lists the spool folder, and attributesOf() asks the server over
 * IPP.
 */
#include "printing/print_server.h"

#include "base/text.h"
#include "platform/conversions.h"

#include <QDeadlineTimer>

#include <array>

#include <cups/cups.h>

namespace bandscope {
namespace {

// In both, "@" stands for the server's folder.

constexpr std::string_view serverSettings = R"(
Listen @socket
Browsing No
WebInterface No
PreserveJobFiles Yes
DirtyCleanInterval 0
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

// FileDevice lets a queue print to file:/dev/null, as addQueue() asks.
constexpr std::string_view fileSettings = R"(
FileDevice Yes
ServerRoot @
ServerKeychain @
RequestRoot @spool
TempDir @spool/tmp
CacheDir @cache
StateDir @state
Printcap @printcap
AccessLog @access_log
PageLog @page_log
ErrorLog @error_log
)";

} // namespace

PrintServer::PrintServer()
{
    setenv("CUPS_SERVER", (folder_ / "socket").c_str(), 1);
    setenv("CUPS_SERVERROOT", (folder_ / "").c_str(), 1);
    // Either variable would take precedence over the default queue that lpadmin sets below.
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    writeConfiguration();
    start();

    outputOf("ppdc -d " + shellWord(folder_ / "drivers") + " /usr/share/cups/drv/sample.drv");
    addQueue("laser", "generic.ppd", "-o PageSize=Letter -o Option1=True");
    addQueue("inkjet", "deskjet.ppd", "-o PageSize=A4");
    addQueue("mono", "laserjet.ppd", "-o PageSize=Letter");
    outputOf("lpadmin -d laser");
}

void PrintServer::start()
{
    daemon_.start("cupsd", {"-f", "-c", toQt(pathText(folder_ / "cupsd.conf")), "-s",
                            toQt(pathText(folder_ / "cups-files.conf"))});
    // Looks for the socket for up to 60 seconds. Here waitForFinished() is a pause of 20 ms that
    // ends early if the daemon dies.
    for (const QDeadlineTimer patience(60'000); !exists(folder_ / "socket"); daemon_.waitForFinished(20)) {
        if (daemon_.state() == QProcess::NotRunning || patience.hasExpired())
            throw std::runtime_error("cupsd does not start: " + daemon_.errorString().toStdString() + "\n" +
                                     daemon_.readAllStandardError().toStdString() +
                                     outputOf("cat " + shellWord(folder_ / "error_log") + " || true"));
    }
}

void PrintServer::stop()
{
    daemon_.terminate();
    daemon_.waitForFinished();
    // start() takes the socket as the sign that the daemon is up, so an old one would end its wait
    // too early.
    std::filesystem::remove(folder_ / "socket");
}

std::vector<Path> PrintServer::jobs() const
{
    std::vector<Path> documents;
    // The order is that of fileNames(), and print() relies on the newest document being the last.
    for (const std::string& name : folder_.fileNames()) {
        if (name.starts_with("spool/d"))
            documents.push_back(folder_ / name);
    }
    return documents;
}

std::map<std::string, std::string> PrintServer::attributesOf(const Path& job)
{
    // The spool names a job's document "d" and its number, then "-" and the document's.
    const std::string name = job.filename().string();
    // For "d00012-001" the dash is at 6, so the substring is "00012-", and stoi() stops at the
    // dash and gives 12.
    const int number = std::stoi(name.substr(1, name.find('-')));

    ipp_t* const request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", number);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
    // cupsDoRequest() frees the request, so the response is what is left to delete.
    ipp_t* const response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        throw std::runtime_error("The server does not describe job " + name + ": " + cupsLastErrorString());

    std::map<std::string, std::string> attributes;
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute;
         attribute = ippNextAttribute(response)) {
        if (ippGetGroupTag(attribute) != IPP_TAG_JOB || !ippGetName(attribute))
            continue;
        std::array<char, 1024> value;
        ippAttributeString(attribute, value.data(), value.size());
        attributes[ippGetName(attribute)] = value.data();
    }
    ippDelete(response);
    return attributes;
}

void PrintServer::writeConfiguration() const
{
    const std::string here = pathText(folder_ / "");
    folder_.write("cupsd.conf", replaceAll(serverSettings, "@", here));
    folder_.write("cups-files.conf", replaceAll(fileSettings, "@", here));
    for (const char* const name : {"spool/tmp", "cache", "state"})
        create_directories(folder_ / name);
}

void PrintServer::addQueue(const std::string& name, const std::string& driver,
                           const std::string& options) const
{
    // Here -E makes the queue accept and print jobs, and cupsdisable then stops the printing but
    // not the accepting. The name and the options reach the shell unquoted, so they must be plain
    // words.
    outputOf("lpadmin -p " + name + " -E -v file:/dev/null -P " + shellWord(folder_ / "drivers" / driver) +
             " " + options + " && cupsdisable " + name);
}

} // namespace bandscope
