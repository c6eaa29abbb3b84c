/*
 * Carries out the main dialog's file commands on the shared ApplicationContext. Select records the
 * name Create will write; LOAD and a file named on the command line meet in LoadNamedFile, which
 * imports a drawing or reads a Geometry File into a store of its own and only on success moves it
 * into context.Store; View opens the trimmed name; Create checks the data, writes it and reports.
 * The chooser names, PassedOverLines and the store's FileLoaded, FileCreated and ProblemChanged
 * flags are the state these commands share with the main dialog.
 */
#include "app/file_commands.h"

#include "app/drawing_load.h"
#include "app/drawing_message.h"
#include "app/geometry_file_load.h"
#include "app/main_dialog.h"
#include "app/messages.h"
#include "files/regular_file.h"
#include "geometry_file/reader.h"
#include "geometry_file/writer.h"
#include "model/number_runs.h"
#include "model/one_line_text.h"

namespace quillon::app {

std::string TrimmedFileName(const model::GeneralData& general) {
    // Cuts at the first NUL, then drops trailing blanks: "frame.dat   " gives "frame.dat"; a name
    // of blanks only gives an empty text, since npos + 1 wraps to 0.
    std::string name = general.GeometryFileName.substr(0, general.GeometryFileName.find('\0'));
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

void SelectGeometryFile(ApplicationContext& context, ui::Dialog& mainDialog) {
    ui::FileChooserRequest request;
    request.Title = SelectChooserTitle;
    // The name of a file that Create will write; it need not exist yet.
    request.AcceptCaption = "Select";
    request.DefaultExtension = "dat";
    request.InitialFolder = context.DataDirectory;
    // The chooser reopens with the last name chosen there; a cancelled choice leaves both that
    // name and the problem unchanged.
    request.FileName = context.SelectChooserName;
    std::optional<std::string> chosen = context.Platform.Files.Choose(request);
    if (!chosen) {
        return;
    }
    context.SelectChooserName = *chosen;
    model::GeneralData& general = context.Store.General;
    // The file is the one chosen, also where its name holds a line break: the one-line name field
    // only shows it with a blank there, and once the person edits the field, what it holds is the
    // name again.
    general.GeometryFileName = *chosen;
    const ui::DialogToolkit& toolkit = context.Toolkit;
    toolkit.SetText(mainDialog, main_dialog::FileName, general.GeometryFileName);
    toolkit.SetLogical(mainDialog, main_dialog::View, true, ui::ENABLED);
    // Create is enabled only as CreateMayBeEnabled allows for these counts and for whether the
    // last update prepared the tables.
    toolkit.SetLogical(mainDialog, main_dialog::Create,
                       CreateMayBeEnabled(general, context.TablesPrepared), ui::ENABLED);
}

namespace {

GeometryFileLoad ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened as a regular file gives no problem and NotLoadable.
    const files::Descriptor file = files::OpenRegularFile(path, files::Access::Read);
    if (!file) {
        return {};
    }
    return ReadOpenGeometryFile(file);
}

// The file named, and for a file memory cannot hold, why.
std::string CannotLoad(std::string_view languageCode, const std::string& name,
                       LoadFailure failure) {
    std::string message = std::string(CannotLoadFile.In(languageCode)) + name;
    // Only a memory failure gets the second line; any other failure names just the file.
    if (failure == LoadFailure::NotEnoughMemory) {
        message += "\n";
        message += NotEnoughMemory.In(languageCode);
    }
    return message;
}

std::optional<std::string> ChooseOldFile(ApplicationContext& context) {
    // Asks only when the problem held has changed; the default answer is No, and anything but Yes
    // ends LOAD before the chooser opens.
    if (context.Store.ProblemChanged &&
        context.Platform.Messages.Ask(MainMessageCaption,
                                      LoadWithoutSaving.In(context.LanguageCode),
                                      ui::MessageAnswer::No) != ui::MessageAnswer::Yes) {
        return std::nullopt;
    }
    ui::FileChooserRequest request;
    request.Title = LoadChooserTitle;
    // Both kinds are offered; which reader runs is decided by the chosen name's extension, not by
    // the filter used.
    request.Filters = {{"Data files (*.dat)", "*.dat"}, {"Drawings (*.dxf)", "*.dxf"}};
    request.DefaultExtension = "dat";
    request.InitialFolder = context.DataDirectory;
    request.FileName = context.LoadChooserName;
    std::optional<std::string> chosen = context.Platform.Files.Choose(request);
    if (chosen) {
        context.LoadChooserName = *chosen;
    }
    return chosen;
}

std::string LoadedWithLinesPassedOver(std::string_view languageCode, const std::string& name,
                                      const std::vector<geometry_file::PassedOverLine>& lines) {
    // Only the line numbers go into the report, which NumberRunsText groups into runs, naming at
    // most MostLineRunsNamed of them.
    std::vector<int> numbers;
    numbers.reserve(lines.size());
    for (const geometry_file::PassedOverLine& line : lines) {
        numbers.push_back(line.Line);
    }
    return std::string(LoadedFileReport.In(languageCode)) + name +
           std::string(LinesPassedOver.In(languageCode)) +
           model::NumberRunsText(numbers, LineRunJoiner.In(languageCode), MostLineRunsNamed);
}

// The problem loaded from the file named takes the place of the one held, records kept beyond
// counts included, and the main dialog names both the file and the Geometry File.
void HoldLoadedProblem(ApplicationContext& context, ui::Dialog& mainDialog,
                       model::ProblemStore&& store, const std::string& name,
                       std::vector<geometry_file::PassedOverLine>&& passedOver) {
    const ui::DialogToolkit& toolkit = context.Toolkit;
    // The whole store is replaced, only after the file was read in full, so a failed read never
    // reaches this point.
    context.Store = std::move(store);
    context.Store.FileLoaded = true;
    // A label shows one line, as the name field does.
    toolkit.SetText(mainDialog, main_dialog::LoadedFile, model::OneLineText(name));
    toolkit.SetText(mainDialog, main_dialog::FileName, context.Store.General.GeometryFileName);
    toolkit.SetLogical(mainDialog, main_dialog::View, true, ui::ENABLED);
    // Replaces the lines kept from any earlier load; a drawing import passes none, so the preview
    // lists nothing stale.
    context.PassedOverLines = std::move(passedOver);
}

bool ImportDrawing(ApplicationContext& context, ui::Dialog& mainDialog, const std::string& name) {
    DrawingLoad load = ReadDrawingFile(name);
    if (!load.Store) {
        context.Platform.Messages.Show(MainMessageCaption,
                                       CannotLoad(context.LanguageCode, name, load.Failure),
                                       ui::MessageKind::Error);
        return false;
    }
    HoldLoadedProblem(context, mainDialog, std::move(*load.Store), name, {});
    context.Platform.Messages.Show(
        MainMessageCaption, ImportedDrawingMessage(context.LanguageCode, name, load.Structure),
        ui::MessageKind::Information);
    return true;
}

}  // namespace

bool LoadGeometryFile(ApplicationContext& context, ui::Dialog& mainDialog) {
    // Unticked before anything else, so a cancelled or failed load leaves it unticked too.
    context.Toolkit.SetLogical(mainDialog, main_dialog::NewLoad, false);
    const std::optional<std::string> chosen = ChooseOldFile(context);
    // A cancelled chooser or a refused question returns false without loading.
    return chosen && LoadNamedFile(context, mainDialog, *chosen);
}

bool LoadNamedFile(ApplicationContext& context, ui::Dialog& mainDialog, const std::string& name) {
    // A ".dxf" name in any case is imported as a drawing; every other name is read as a Geometry
    // File.
    if (IsDrawingName(name)) {
        return ImportDrawing(context, mainDialog, name);
    }
    GeometryFileLoad read = ReadFile(name);
    std::optional<geometry_file::LoadedProblem>& loaded = read.Loaded;
    if (!loaded) {
        context.Platform.Messages.Show(MainMessageCaption,
                                       CannotLoad(context.LanguageCode, name, read.Failure),
                                       ui::MessageKind::Error);
        return false;
    }
    // The Geometry File becomes the name it was loaded from, so View and Create use that same
    // file.
    loaded->Store.General.GeometryFileName = name;
    HoldLoadedProblem(context, mainDialog, std::move(loaded->Store), name,
                      std::move(loaded->PassedOver));
    // The lines now sit in the context, moved there by HoldLoadedProblem; a load that passed over
    // none reports nothing more.
    if (!context.PassedOverLines.empty()) {
        context.Platform.Messages.Show(
            MainMessageCaption,
            LoadedWithLinesPassedOver(context.LanguageCode, name, context.PassedOverLines),
            ui::MessageKind::Information);
    }
    return true;
}

void ViewGeometryFile(ApplicationContext& context) {
    context.Platform.Viewer.View(TrimmedFileName(context.Store.General));
}

void CreateGeometryFile(ApplicationContext& context, ui::Dialog& mainDialog) {
    // Any language code that UseRomanian does not take writes the file in English.
    const geometry_file::Language language = UseRomanian(context.LanguageCode)
                                                 ? geometry_file::Language::Romanian
                                                 : geometry_file::Language::English;
    model::ProblemStore& store = context.Store;
    // Errors found here do not stop the write; they go to the writer and decide the message.
    const geometry_file::SectionErrors errors = geometry_file::ValidateSections(store);
    // Cleared before writing so that a failed write leaves it false even after an earlier Create
    // succeeded.
    store.FileCreated = false;

    const ui::LocalTime now = context.Platform.Time.Now();
    const geometry_file::WrittenAt time{now.Day,  now.Month,  now.Year,
                                        now.Hour, now.Minute, now.Second};
    const std::string name = TrimmedFileName(store.General);
    const bool written = geometry_file::WriteGeometryFile(name, store, errors, language, time);
    // On success the problem counts as saved, so LOAD no longer asks first; the kept lines are
    // forgotten since the file written may replace the loaded one, and Cancel is disabled.
    if (written) {
        store.FileCreated = true;
        store.ProblemChanged = false;
        context.PassedOverLines.clear();
        context.Toolkit.SetLogical(mainDialog, main_dialog::Cancel, false, ui::ENABLED);
    }
    // Shown whether or not the file was written, with the outcome and whether errors were found.
    context.Platform.Messages.Show(
        CreateMessageCaption, geometry_file::CreateMessage(language, name, written, errors.Any()),
        ui::MessageKind::Information);
}

}  // namespace quillon::app
