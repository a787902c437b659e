// Checks .glb files with the Khronos validator; an error or a warning fails the export.
const fs = require("fs");
const validator = require("gltf-validator");

const WARNING = 1;

async function main() {
    for (const file of process.argv.slice(2)) {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {maxIssues: 50});
        for (const issue of report.issues.messages.filter((message) => message.severity <= WARNING)) {
            console.error(`${file}: ${issue.pointer}: ${issue.message}`);
            process.exitCode = 1;
        }
    }
}

main();
