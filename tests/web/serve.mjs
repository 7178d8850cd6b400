// The page served for the test by scripts/serve-web itself (precompressed files, cache headers),
// on 127.0.0.1 and a free port.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const script = path.resolve(here, '../../scripts/serve-web');

// Resolves { url, close() } once the server listens; `folder` serves another copy of the page.
export function serveSite(folder) {
  const server = spawn(script, folder ? ['0', folder] : ['0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`serve-web ended (${code}) before it listened: ${out}`)));
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(out);
      if (!m) return;
      server.removeAllListeners('exit');
      resolve({
        url: m[0],
        close: () => new Promise((done) => {
          if (server.exitCode !== null) return done();
          server.on('exit', () => done());
          server.kill('SIGTERM');
        }),
      });
    });
  });
}

// The same, for a test that names the folder it serves.
export const serveFolder = (root) => serveSite(root);
