#pragma once

#include "support/temp_folder.h"

#include <QProcess>

#include <map>

namespace bandscope {

/// A CUPS server of our own, on a socket in a temporary folder, and the only one that this process sees. Its
/// queues are paused, so their jobs stay in the spool folder:
///   "laser", the default: PostScript, Letter, margins of 12 points, printing on both sides
///   "inkjet": A4, margins of 18 points at the sides and 36 at the ends
///   "mono": as the inkjet, but Letter and without colour
class PrintServer {
public:
    PrintServer();
    ~PrintServer() { stop(); }

    void start();
    void stop();

    /// The documents of all the jobs so far, oldest first.
    std::vector<Path> jobs() const;

    /// The job's attributes as the server keeps them, by name, each as IPP spells its value.
    static std::map<std::string, std::string> attributesOf(const Path& job);

private:
    void writeConfiguration() const;
    void addQueue(const std::string& name, const std::string& driver, const std::string& options) const;

    TempFolder folder_;
    QProcess daemon_;
};

} // namespace bandscope
